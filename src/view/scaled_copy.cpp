// SPDX-License-Identifier: MIT
#include "view/scaled_copy.h"

// Vector instructions: SSE2 where the build targets it; AVX2 compiled alongside and chosen at run
// time where the processor has it.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KELMO_WIDE_VECTORS 1
#endif

// std
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace kelmo {

namespace {

constexpr int WeightOne = 256;

bool wideVectorsAllowed = true;

#if defined(KELMO_WIDE_VECTORS)
bool wideVectors() {
    static const bool present = __builtin_cpu_supports("avx2");
    return present && wideVectorsAllowed;
}
#endif

// Changes over more than this share of the picture are scaled whole, in one pass.
constexpr double WholePassShare = 0.25;

QSize scaledSize(const QSize& size, double scale) {
    return {std::max(1, int(std::lround(size.width() * scale))),
            std::max(1, int(std::lround(size.height() * scale)))};
}

// Each device pixel reads the picture at its centre: the nearest picture pixel at whole scales;
// between them the two nearest, weighted by closeness (clamped at the picture's edges).
ScaledCopy::Taps tapsFor(int shown, int source, double scale) {
    const bool smooth = !wholeScale(scale);
    ScaledCopy::Taps taps;
    taps.first.resize(shown);
    taps.weight.resize(shown);
    taps.pair.resize(shown);
    for (int i = 0; i < shown; ++i) {
        int first = 0, weight = 0;
        if (smooth) {
            const double at = std::clamp((i + 0.5) / scale - 0.5, 0.0, double(source - 1));
            first = int(at);
            weight = int(std::lround((at - first) * WeightOne));
            if (weight == WeightOne) ++first, weight = 0;
        } else {
            first = std::min(source - 1, int(std::floor((i + 0.5) / scale)));
        }
        taps.first[i] = first;
        taps.weight[i] = weight;
        taps.pair[i] = std::uint32_t(WeightOne - weight) | std::uint32_t(weight) << 16;
    }
    return taps;
}

// The device pixels [begin, end) of one axis that read a picture pixel in [from, to].
std::pair<int, int> reaching(const ScaledCopy::Taps& taps, int from, int to) {
    const int shown = int(taps.first.size());
    int begin = 0, end = shown;
    // The taps only move forward, so both ends are found by halving.
    for (int low = 0, high = shown; low < high;) {
        const int middle = (low + high) / 2;
        if (taps.first[middle] + (taps.weight[middle] != 0) < from)
            low = begin = middle + 1;
        else
            high = middle;
    }
    for (int low = begin, high = shown; low < high;) {
        const int middle = (low + high) / 2;
        if (taps.first[middle] <= to)
            low = middle + 1;
        else
            high = end = middle;
    }
    return {begin, end};
}

// One picture row blended with the next, `down` of 256 towards it, each channel kept in 16 bits:
// columns [from, to] of the picture into `blended` (four channels a pixel).
#if defined(KELMO_WIDE_VECTORS)
// The same with AVX2, four pixels at a time in one register: returns the first column not done.
__attribute__((target("avx2"))) int blendRowsWide(const std::uint8_t* upper,
                                                  const std::uint8_t* lower, unsigned down,
                                                  int from, int to, std::uint16_t* blended) {
    const __m256i keep = _mm256_set1_epi16(short(WeightOne - down));
    const __m256i towards = _mm256_set1_epi16(short(down));
    int x = from;
    for (; x + 3 <= to; x += 4) {
        const __m256i up =
            _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + 4 * x)));
        const __m256i low =
            _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + 4 * x)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(blended + 4 * (x - from)),
                            _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(up, keep),
                                                               _mm256_mullo_epi16(low, towards)),
                                              8));
    }
    return x;
}
#endif

void blendRows(const std::uint8_t* upper, const std::uint8_t* lower, unsigned down, int from,
               int to, std::uint16_t* blended) {
    int x = from;
#if defined(KELMO_WIDE_VECTORS)
    if (wideVectors()) x = blendRowsWide(upper, lower, down, from, to, blended);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(short(WeightOne - down));
    const __m128i towards = _mm_set1_epi16(short(down));
    const auto blend = [&](__m128i up, __m128i low) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(up, keep), _mm_mullo_epi16(low, towards)), 8);
    };
    for (; x + 3 <= to; x += 4) { // four pixels at a time
        const __m128i up = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + 4 * x));
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + 4 * x));
        auto* out = reinterpret_cast<__m128i*>(blended + 4 * (x - from));
        _mm_storeu_si128(out, blend(_mm_unpacklo_epi8(up, zero), _mm_unpacklo_epi8(low, zero)));
        _mm_storeu_si128(out + 1, blend(_mm_unpackhi_epi8(up, zero), _mm_unpackhi_epi8(low, zero)));
    }
#endif
    for (; x <= to; ++x)
        for (int channel = 0; channel < 4; ++channel)
            blended[4 * (x - from) + channel] = std::uint16_t(
                (upper[4 * x + channel] * (WeightOne - down) + lower[4 * x + channel] * down) >> 8);
}

// Device pixels [begin, end) of a row from the blended rows (whose first column is `from`): each
// channel of a pixel blended with the next pixel's, `weight` of 256 towards it.
#if defined(KELMO_WIDE_VECTORS)
// Device pixels `at` and the next, one in each half, each channel as 32 bits.
__attribute__((target("avx2"))) inline __m256i twoPixels(const std::uint16_t* blended, int from,
                                                         const ScaledCopy::Taps& columns, int at) {
    const __m128i first =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(blended + 4 * (columns.first[at] - from)));
    const __m128i second = _mm_loadu_si128(
        reinterpret_cast<const __m128i*>(blended + 4 * (columns.first[at + 1] - from)));
    const __m256i pairs = _mm256_inserti128_si256(_mm256_castsi128_si256(first), second, 1);
    const __m256i weights =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_set1_epi32(int(columns.pair[at]))),
                                _mm_set1_epi32(int(columns.pair[at + 1])), 1);
    return _mm256_srli_epi32(
        _mm256_madd_epi16(_mm256_unpacklo_epi16(pairs, _mm256_srli_si256(pairs, 8)), weights), 8);
}

// The same with AVX2, four device pixels at a time: returns the first device pixel not done.
__attribute__((target("avx2"))) int blendColumnsWide(const std::uint16_t* blended, int from,
                                                     const ScaledCopy::Taps& columns, int begin,
                                                     int end, std::uint32_t* out) {
    int x = begin;
    for (; x + 3 < end; x += 4) {
        // Packed, the first half holds pixels 0 and 2, the second 1 and 3.
        const __m256i words = _mm256_packs_epi32(twoPixels(blended, from, columns, x),
                                                 twoPixels(blended, from, columns, x + 2));
        const __m256i bytes = _mm256_packus_epi16(words, words);
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(out + x),
            _mm_unpacklo_epi32(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1)));
    }
    return x;
}
#endif

void blendColumns(const std::uint16_t* blended, int from, const ScaledCopy::Taps& columns,
                  int begin, int end, std::uint32_t* out) {
    int x = begin;
#if defined(KELMO_WIDE_VECTORS)
    if (wideVectors()) x = blendColumnsWide(blended, from, columns, begin, end, out);
#endif
#if defined(__SSE2__)
    // Each channel of the left pixel beside the same channel of the right, blended by madd.
    const auto pixel = [&](int at) {
        const __m128i pair = _mm_loadu_si128(
            reinterpret_cast<const __m128i*>(blended + 4 * (columns.first[at] - from)));
        const __m128i weights = _mm_set1_epi32(int(columns.pair[at]));
        return _mm_srli_epi32(
            _mm_madd_epi16(_mm_unpacklo_epi16(pair, _mm_srli_si128(pair, 8)), weights), 8);
    };
    for (; x + 1 < end; x += 2) { // two device pixels at a time
        const __m128i words = _mm_packs_epi32(pixel(x), pixel(x + 1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(words, words));
    }
#endif
    for (; x < end; ++x) {
        const std::uint16_t* left = blended + 4 * (columns.first[x] - from);
        const unsigned weight = unsigned(columns.weight[x]);
        std::uint32_t value = 0;
        for (int channel = 0; channel < 4; ++channel)
            value |= ((left[channel] * (WeightOne - weight) + left[4 + channel] * weight) >> 8)
                     << (8 * channel);
        out[x] = value;
    }
}

// Works out the device pixels of `area` in `copy` from `picture` (32 bits a pixel, 8 bits a
// channel, little-endian): each row blends the two picture rows it reads, then each device pixel
// blends the two columns it reads. The same arithmetic with SSE2, where the processor has it, as
// without.
void scaleInto(QImage& copy, const QImage& picture, const ScaledCopy::Taps& columns,
               const ScaledCopy::Taps& rows, const QRect& area) {
    static_assert(std::endian::native == std::endian::little, "channels are read in order");
    if (area.isEmpty()) return;
    const int lastColumn = picture.width() - 1;
    const int from = columns.first[area.left()];
    const int to = std::min(lastColumn, columns.first[area.right()] + 1);
    // One more pixel than the picture gives: read with no weight beside its last column.
    std::vector<std::uint16_t> blended(4 * (to - from + 2), 0);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const unsigned down = unsigned(rows.weight[y]);
        const std::uint8_t* upper = picture.constScanLine(rows.first[y]);
        const std::uint8_t* lower = picture.constScanLine(rows.first[y] + (down != 0));
        blendRows(upper, lower, down, from, to, blended.data());
        blendColumns(blended.data(), from, columns, area.left(), area.right() + 1,
                     reinterpret_cast<std::uint32_t*>(copy.scanLine(y)));
    }
}

QImage thirtyTwoBits(const QImage& picture) {
    return picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
               ? picture
               : picture.convertToFormat(QImage::Format_RGB32);
}

bool sameScale(double a, double b) {
    return std::abs(a - b) < 1e-9;
}

} // namespace

void allowWideVectors(bool allowed) {
    wideVectorsAllowed = allowed;
}

bool wholeScale(double scale) {
    return std::abs(scale - std::round(scale)) < 1e-3;
}

QImage scaledPicture(const QImage& picture, double scale) {
    const QImage source = thirtyTwoBits(picture);
    QImage copy(scaledSize(source.size(), scale), source.format());
    scaleInto(copy, source, tapsFor(copy.width(), source.width(), scale),
              tapsFor(copy.height(), source.height(), scale), copy.rect());
    return copy;
}

void ScaledCopy::Changed(const QRect& rect) {
    if (!copy_.isNull()) changed_ += rect;
}

const QImage& ScaledCopy::At(const QImage& picture, double scale) {
    if (sameScale(scale, 1) || picture.isNull()) {
        copy_ = QImage();
        changed_ = QRegion();
        return picture;
    }
    if (copy_.isNull() || !sameScale(scale, scale_) || picture.size() != source_ ||
        thirtyTwoBits(picture).format() != copy_.format()) {
        scale_ = scale;
        source_ = picture.size();
        scaleAll(picture);
        return copy_;
    }
    if (changed_.isEmpty()) return copy_;
    const QRect bounds = changed_.boundingRect();
    if (bounds.width() * bounds.height() > WholePassShare * source_.width() * source_.height()) {
        scaleAll(picture);
        return copy_;
    }
    const QImage source = thirtyTwoBits(picture);
    for (const QRect& rect : changed_) {
        // Exactly the device pixels that read a changed picture pixel.
        const auto [left, right] = reaching(columns_, rect.left(), rect.right());
        const auto [top, bottom] = reaching(rows_, rect.top(), rect.bottom());
        scaleInto(copy_, source, columns_, rows_, QRect(left, top, right - left, bottom - top));
    }
    changed_ = QRegion();
    return copy_;
}

void ScaledCopy::scaleAll(const QImage& picture) {
    const QImage source = thirtyTwoBits(picture);
    copy_ = QImage(scaledSize(source.size(), scale_), source.format());
    columns_ = tapsFor(copy_.width(), source.width(), scale_);
    rows_ = tapsFor(copy_.height(), source.height(), scale_);
    scaleInto(copy_, source, columns_, rows_, copy_.rect());
    changed_ = QRegion();
}

} // namespace kelmo

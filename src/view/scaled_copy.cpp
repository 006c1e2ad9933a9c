// SPDX-License-Identifier: MIT
#include "view/scaled_copy.h"

// SSE2, where the processor has it
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// std
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace kelmo {

namespace {

constexpr int WeightOne = 256;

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
    for (int i = 0; i < shown; ++i) {
        if (!smooth) {
            taps.first[i] = std::min(source - 1, int(std::floor((i + 0.5) / scale)));
            taps.weight[i] = 0;
            continue;
        }
        const double at = std::clamp((i + 0.5) / scale - 0.5, 0.0, double(source - 1));
        int first = int(at);
        int weight = int(std::lround((at - first) * WeightOne));
        if (weight == WeightOne) ++first, weight = 0;
        taps.first[i] = first;
        taps.weight[i] = weight;
    }
    return taps;
}

// One device pixel from the two picture pixels of `upper` and of `lower` at `left` and after:
// each channel blended down the rows by `down`, then across by `right` (weights of 256).
std::uint32_t blendPixel(const std::uint8_t* upper, const std::uint8_t* lower, int left, int next,
                         unsigned down, unsigned right) {
    std::uint32_t pixel = 0;
    for (int channel = 0; channel < 4; ++channel) {
        const auto column = [&](int at) {
            return (upper[4 * at + channel] * (WeightOne - down) +
                    lower[4 * at + channel] * down) >>
                   8;
        };
        pixel |= ((column(left) * (WeightOne - right) + column(next) * right) >> 8)
                 << (8 * channel);
    }
    return pixel;
}

// Works out the device pixels of `area` in `copy` from `picture` (32 bits a pixel, 8 bits a
// channel, little-endian). Where the processor has SSE2, four channels of two picture pixels
// at a time, with exactly the arithmetic of blendPixel.
void scaleInto(QImage& copy, const QImage& picture, const ScaledCopy::Taps& columns,
               const ScaledCopy::Taps& rows, const QRect& area) {
    static_assert(std::endian::native == std::endian::little, "channels are read in order");
    const int lastColumn = picture.width() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const unsigned down = rows.weight[y];
        const std::uint8_t* upper = picture.constScanLine(rows.first[y]);
        const std::uint8_t* lower = picture.constScanLine(rows.first[y] + (down != 0));
        auto* out = reinterpret_cast<std::uint32_t*>(copy.scanLine(y));
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i keepRows = _mm_set1_epi16(short(WeightOne - down));
        const __m128i downRows = _mm_set1_epi16(short(down));
#endif
        for (int x = area.left(); x <= area.right(); ++x) {
            const int left = columns.first[x];
            const unsigned right = columns.weight[x];
#if defined(__SSE2__)
            if (left < lastColumn) { // two whole pixels to read on each row
                const auto pair = [&](const std::uint8_t* row) {
                    return _mm_unpacklo_epi8(
                        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 4 * left)), zero);
                };
                const __m128i rowsBlended =
                    _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(pair(upper), keepRows),
                                                 _mm_mullo_epi16(pair(lower), downRows)),
                                   8);
                // Each channel of the left pixel beside the same channel of the next.
                const __m128i sideBySide =
                    _mm_unpacklo_epi16(rowsBlended, _mm_srli_si128(rowsBlended, 8));
                const __m128i weights = _mm_set1_epi32(int((WeightOne - right) | (right << 16)));
                const __m128i channels = _mm_srli_epi32(_mm_madd_epi16(sideBySide, weights), 8);
                const __m128i words = _mm_packs_epi32(channels, channels);
                out[x] = std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
                continue;
            }
#endif
            out[x] = blendPixel(upper, lower, left, left + (right != 0), down, right);
        }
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
        // Every device pixel that reads a changed picture pixel, with a pixel to spare.
        const QRectF reach = QRectF(rect.adjusted(-1, -1, 1, 1));
        const QRect area = QRectF(reach.topLeft() * scale, reach.size() * scale)
                               .toAlignedRect()
                               .adjusted(-1, -1, 1, 1)
                               .intersected(copy_.rect());
        if (!area.isEmpty()) scaleInto(copy_, source, columns_, rows_, area);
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

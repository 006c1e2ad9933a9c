// SPDX-License-Identifier: MIT
#include "platform/bitmap.h"

// own
#include "core/error_texts.h"
#include "core/run_time_error.h"
#include "files/text_file.h"

// Qt
#include <QImageReader>

// std
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace kelmo {
namespace {

constexpr std::uint64_t MaxSide = 1 << 20;
// The most memory a picture may take once decoded (a picture of 2,896 × 2,896 at 32 bits). A
// theme's pictures take a few kilobytes; a file of a few bytes whose headers claim a huge picture
// would otherwise have the decoder fill hundreds of megabytes before it gives up.
constexpr int MaxDecodedMegabytes = 32;

std::uint32_t little(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

std::uint64_t magnitude(std::uint32_t bits) {
    const auto value = static_cast<std::int64_t>(static_cast<std::int32_t>(bits));
    return static_cast<std::uint64_t>(value < 0 ? -value : value);
}

// Where the pixel rows of an uncompressed Windows bitmap end, from its headers; 0 when the
// headers do not tell (too short, or a compressed form whose length only the decoder knows).
// The decoder draws rows missing from a cut file in black without a word, so the game measures.
std::uint64_t pixelRowsEnd(const std::string& path) {
    unsigned char head[34] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got < 26 || head[0] != 'B' || head[1] != 'M') return 0;
    const std::uint64_t pixelsAt = little(head + 10, 4);
    std::uint64_t width = 0, height = 0, bits = 0;
    if (little(head + 14, 4) == 12) { // the old core header: 16-bit sizes, never compressed
        width = little(head + 18, 2);
        height = little(head + 20, 2);
        bits = little(head + 24, 2);
    } else {
        if (got < 34) return 0;
        const std::uint32_t compression = little(head + 30, 4);
        const bool plainRows = compression == 0 || compression == 3 || compression == 6;
        if (!plainRows) return 0;
        width = magnitude(little(head + 18, 4));
        height = magnitude(little(head + 22, 4));
        bits = little(head + 28, 2);
    }
    if (width > MaxSide || height > MaxSide) return 0; // the decoder refuses such a picture
    const std::uint64_t rowBytes = (width * bits + 31) / 32 * 4;
    return pixelsAt + rowBytes * height;
}

} // namespace

void TBitmap::LoadFromFile(const std::string& gamePath) {
    const std::string path = resolveNameIgnoringCase(gamePath);
    if (!fileExists(path)) throw InOutError(2, errorText(ErrorKind::FileNotFoundAt, {path}));
    std::error_code ec;
    const std::uint64_t size = std::filesystem::file_size(path, ec);
    if (!ec && size < pixelRowsEnd(path))
        throw InOutError(0, errorText(ErrorKind::BitmapCutShort, {path}));
    QImageReader::setAllocationLimit(MaxDecodedMegabytes); // every picture the game reads is one
    QImage loaded;
    if (!loaded.load(QString::fromStdString(path), "BMP"))
        throw InOutError(0, errorText(ErrorKind::InvalidBitmap, {path}));
    image_ = loaded.convertToFormat(QImage::Format_RGB32);
}

void TBitmap::SetSize(int width, int height) {
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::white);
}

} // namespace kelmo

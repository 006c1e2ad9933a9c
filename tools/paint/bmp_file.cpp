// SPDX-License-Identifier: MIT
// own
#include "bmp_file.h"

// Qt
#include <QFile>

// std
#include <cstdint>
#include <stdexcept>

namespace kelmo::paint {
namespace {

// Builds a bitmap byte by byte in memory and then writes it only where the file on disk differs.
// The two put helpers append numbers lowest byte first whatever the machine's own byte order, and
// encodeBmp24 uses them for the headers before it appends the pixel rows. writeBmp24 passes the
// finished bytes to writeIfChanged, which can also be given bytes of any other format.
void put16(QByteArray& out, std::uint16_t value) {
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

void put32(QByteArray& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xff));
}

} // namespace

QByteArray encodeBmp24(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width(), height = rgb.height();
    // Bytes per row, rounded up to a multiple of four: 3 pixels take 9 bytes and are stored as 12,
    // while 4 pixels take exactly 12.
    const int stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t headerSize = 14 + 40, pixelBytes = std::uint32_t(stride) * height;
    constexpr std::uint32_t pixelsPerMetre = 2835; // 72 dpi

    QByteArray out;
    out.reserve(int(headerSize + pixelBytes));
    out.append("BM", 2);
    put32(out, headerSize + pixelBytes);
    put32(out, 0);
    put32(out, headerSize);
    put32(out, 40); // BITMAPINFOHEADER
    put32(out, std::uint32_t(width));
    put32(out, std::uint32_t(height));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // no compression
    put32(out, pixelBytes);
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    put32(out, 0);
    put32(out, 0);
    // A positive height in the header means that the bottom row comes first.
    for (int y = height - 1; y >= 0; --y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            out.append(char(line[3 * x + 2])); // stored blue, green, red
            out.append(char(line[3 * x + 1]));
            out.append(char(line[3 * x]));
        }
        out.append(QByteArray(stride - width * 3, '\0'));
    }
    return out;
}

void writeIfChanged(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A missing or unreadable file fails to open and falls through to the writing below.
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes) return;
    // The file may still be open for reading, and QFile does not open twice without a close
    // between.
    file.close();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writeBmp24(const QString& path, const QImage& image) {
    writeIfChanged(path, encodeBmp24(image));
}

} // namespace kelmo::paint

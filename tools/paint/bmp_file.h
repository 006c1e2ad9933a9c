// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QByteArray>
#include <QImage>
#include <QString>

namespace kelmo::paint {

// A Windows bitmap of 24 bits per pixel, uncompressed, rows bottom-up and padded to four
// bytes: the plain form every bitmap reader takes. Same image, same bytes.
QByteArray encodeBmp24(const QImage& image);

// Writes the bytes unless the file already holds exactly them, so that drawing everything again
// leaves unchanged files untouched; throws std::runtime_error naming the file when it cannot.
void writeIfChanged(const QString& path, const QByteArray& bytes);

// Writes the bitmap as writeIfChanged does.
void writeBmp24(const QString& path, const QImage& image);

} // namespace kelmo::paint

// SPDX-License-Identifier: MIT
#pragma once
// The looks of the board's warnings, made from the theme's own pictures: floor where a box would
// be lost, a little darker; a box that can never be stored, crossed out in a red frame. The
// picture files themselves are untouched.

// Qt
#include <QColor>
#include <QImage>

namespace kelmo {

// Strong on every theme's box picture, with a dark edge where the box is light.
inline const QColor LostBoxColour{220, 20, 20};

QImage lostBoxLook(const QImage& box);
QImage deadFloorLook(const QImage& floor);

} // namespace kelmo

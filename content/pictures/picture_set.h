// SPDX-License-Identifier: MIT
#pragma once

// own
#include "looks.h"

// Qt
#include <QImage>
#include <QSize>
#include <QString>

// std
#include <functional>
#include <vector>

namespace kelmo::paint {

constexpr QSize tileSize(48, 48);
constexpr QSize bannerSize(128, 72);
constexpr QSize panelSize(121, 81);

// One picture file of the play folder: its name as the first theme row spells it, its size
// and how to draw it.
struct Picture {
    QString fileName;
    QSize size;
    std::function<void(QPainter&)> draw;
};

// Every file the seven theme rows name, once each: names that differ only in letter case
// ("PL.bmp" and "Pl.bmp") are one file, because the game finds pictures regardless of case. Then
// the English banners.
std::vector<Picture> allPictures();

// The file name of one slot of one theme, as the game's theme table names it.
QString pictureFile(const ThemeLook& theme, Slot slot);

// The picture of one slot of one theme.
Picture pictureFor(const ThemeLook& theme, Slot slot);

// Draws a picture into an opaque image of its size.
QImage render(const Picture& picture);

} // namespace kelmo::paint

// SPDX-License-Identifier: MIT
#include "chooser/thumbnail.h"

// own
#include "display/outside_walls.h"
#include "platform/look.h"

// Qt
#include <QPainter>

// std
#include <algorithm>

namespace kelmo {
namespace {

// Draws a maze by scaling each cell picture once to the chosen cell size and then stamping it
// wherever its code occurs. It works on its own image and the values passed in. An unreadable or
// empty maze gives the plain background.
constexpr int LargestCell = 16;

} // namespace

QImage drawThumbnail(const MazeSummary& maze, const ThumbnailLook& look) {
    const CellPictures& pictures = look.pictures;
    QImage image(ThumbnailSize, QImage::Format_RGB32);
    image.fill(colors::SkyBlue);
    const int w = std::min(maze.width, CellGrid::MaxUsedSize);
    const int h = std::min(maze.height, CellGrid::MaxUsedSize);
    if (!maze.readable || w <= 0 || h <= 0) return image;
    // A maze of 20 by 11 gets min(7, 10) = 7 pixels per cell, with margins left 5 and top 16. One
    // of 5 by 5 would get 22 and is held to 16.
    const int cell =
        std::clamp(std::min(ThumbnailSize.width() / w, ThumbnailSize.height() / h), 1, LargestCell);
    CellPictures scaled;
    for (std::size_t code = 0; code < pictures.size(); ++code)
        if (!pictures[code].isNull())
            scaled[code] =
                pictures[code].scaled(cell, cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int left = (ThumbnailSize.width() - w * cell) / 2;
    const int top = (ThumbnailSize.height() - h * cell) / 2;
    const OutsideWalls outside =
        look.emptyOutsideWalls ? OutsideWalls(maze.grid, w, h) : OutsideWalls();
    QPainter painter(&image);
    for (int c = 0; c < w; ++c)
        for (int r = 0; r < h; ++r) {
            if (outside(c, r)) continue; // the sky blue under it
            const std::int32_t code = maze.grid(c, r);
            // A code outside the table or without a picture leaves the background showing.
            if (code < 0 || code >= int(scaled.size()) || scaled[code].isNull()) continue;
            painter.drawImage(left + c * cell, top + r * cell, scaled[code]);
        }
    return image;
}

} // namespace kelmo

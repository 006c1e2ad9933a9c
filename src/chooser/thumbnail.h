// SPDX-License-Identifier: MIT
#pragma once
// A small picture of a maze in the pictures of a theme, drawn into an image on any thread.

// own
#include "chooser/maze_summary.h"

// Qt
#include <QImage>
#include <QSize>

// std
#include <array>

namespace kelmo {

// The picture of each cell code 0 .. 9 as the board shows it; a null image draws nothing.
using CellPictures = std::array<QImage, 10>;

// How the thumbnails look, as the board does: the theme (which names the look in the cache), its
// pictures, and whether floor outside the walls is left in the background colour.
struct ThumbnailLook {
    int theme = 0;
    CellPictures pictures;
    bool emptyOutsideWalls = false;
};

inline constexpr QSize ThumbnailSize{150, 110};

// The maze centred in an image of ThumbnailSize, on the window's sky blue, each cell a square
// as large as fits (at most a third of a tile, so small mazes do not look coarse).
QImage drawThumbnail(const MazeSummary& maze, const ThumbnailLook& look);

} // namespace kelmo

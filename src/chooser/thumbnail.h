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

inline constexpr QSize ThumbnailSize{150, 110};

// The maze centred in an image of ThumbnailSize, on the window's sky blue, each cell a square
// as large as fits (at most a third of a tile, so small mazes do not look coarse).
QImage drawThumbnail(const MazeSummary& maze, const CellPictures& pictures);

} // namespace kelmo

// SPDX-License-Identifier: MIT
#pragma once
// Where the game draws: the window's size, the board's tiles and origin, the editors' squares and
// the place of the completion and game-over pictures, in pixels of the window's client area.
// Start-up copies the board values into the game record, where the handlers read them.

namespace kelmo::geometry {

inline constexpr int WindowWidth = 1280, WindowHeight = 980;
inline constexpr int Tile = 48;                            // a board tile, square
inline constexpr int BoardLeft = 32, BoardTop = 32;        // the board's top-left corner
inline constexpr int EditCell = 16;                        // a square of either editing grid
inline constexpr int BannerLeft = 240, BannerTop = 200;    // completion and game-over pictures
inline constexpr int BannerWidth = 128, BannerHeight = 72; // their size before a theme loads

// The additions' messages over the board: the hint's in the strip above the maze, the
// completion's below the completion picture.
inline constexpr int HintMessageLeft = BoardLeft, HintMessageTop = 3;
// The solvability light in the same strip, at the maze's right, but never closer to the left than
// this.
inline constexpr int LightTop = HintMessageTop, LightLeastRight = 640;
inline constexpr int CompletionNoteLeft = BannerLeft,
                     CompletionNoteTop = BannerTop + BannerHeight + 8;

} // namespace kelmo::geometry

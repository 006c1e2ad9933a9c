// SPDX-License-Identifier: MIT
// How the board's places fit together: the editors' squares divide the tiles from the same
// origin, the largest maze's editing grid and the pictures lie on the client area. The numbers
// themselves are checked where the game draws with them, by tests that spell them out (the
// window's size at start-up, tiles and editor squares by their pixels, the completion picture
// in the real window).

// own
#include "core/board_geometry.h"
#include "core/cell_grid.h"

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo {
namespace {

using namespace geometry;

TEST(BoardGeometry, EditorSquaresDivideEveryTileFromTheSameOrigin) {
    // Both grids start at the board's origin, so each tile edge is an editor square's edge.
    EXPECT_EQ(Tile % EditCell, 0) << "a tile is not a whole number of editor squares";
    EXPECT_GT(Tile, EditCell);
}

TEST(BoardGeometry, TheLargestMazesEditingGridLiesOnTheClientArea) {
    const int side = CellGrid::MaxUsedSize * EditCell;
    EXPECT_LE(BoardLeft + side, WindowWidth);
    EXPECT_LE(BoardTop + side, WindowHeight);
}

TEST(BoardGeometry, TheCompletionPictureLiesOverTheBoardWithinTheClientArea) {
    EXPECT_GE(BannerLeft, BoardLeft);
    EXPECT_GE(BannerTop, BoardTop);
    EXPECT_LE(BannerLeft + BannerWidth, WindowWidth);
    EXPECT_LE(BannerTop + BannerHeight, WindowHeight);
}

} // namespace
} // namespace kelmo

// SPDX-License-Identifier: MIT
// A maze's key: its size and cells, nothing else.

// own
#include "progress/maze_key.h"

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo {
namespace {

// Checks the text mazeKey makes: width, x, height and a colon, then rows of cell codes parted by
// slashes, with braces around codes that are not one digit. The grids are written as rows, the way
// a maze looks, while CellGrid is addressed column first, so the indices swap here.
CellGrid gridOf(const std::vector<std::vector<std::int32_t>>& rows) {
    CellGrid grid;
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[r].size()); ++c)
            grid(c, r) = rows[r][c];
    return grid;
}

TEST(MazeKey, RowsOfCellCodesAfterTheSize) {
    const CellGrid grid = gridOf({{1, 1, 1, 1}, {1, 3, 2, 6}, {1, 1, 1, 1}});
    EXPECT_EQ(mazeKey(grid, 4, 3), "4x3:1111/1326/1111");
}

TEST(MazeKey, CodesOfMoreThanOneDigitCannotRunTogether) {
    // Without braces, 1 followed by 12 and 11 followed by 2 would read alike.
    const CellGrid a = gridOf({{1, 12}});
    const CellGrid b = gridOf({{11, 2}});
    EXPECT_EQ(mazeKey(a, 2, 1), "2x1:1{12}");
    EXPECT_EQ(mazeKey(b, 2, 1), "2x1:{11}2");
    EXPECT_EQ(mazeKey(gridOf({{-1}}), 1, 1), "1x1:{-1}");
}

TEST(MazeKey, SameCellsInAnotherShapeDiffer) {
    const CellGrid grid = gridOf({{1, 1, 1, 1}, {1, 1, 1, 1}});
    EXPECT_NE(mazeKey(grid, 4, 1), mazeKey(grid, 2, 2));
}

TEST(MazeKey, CellsOutsideTheSizeDoNotCount) {
    CellGrid grid = gridOf({{1, 1}, {1, 1}});
    const std::string before = mazeKey(grid, 2, 2);
    grid(5, 5) = 2;
    // A negative column is a valid place to write, yet lies outside the 2x2 size like (5, 5).
    grid(-1, 0) = 2;
    EXPECT_EQ(mazeKey(grid, 2, 2), before);
}

TEST(MazeKey, SizesOutsideTheStorageAreClipped) {
    const CellGrid grid;
    // Five rows of no cells leave just the four slashes between them.
    EXPECT_EQ(mazeKey(grid, 0, 5), "0x5:////");
    EXPECT_EQ(mazeKey(grid, -3, -3), "0x0:");
    // A width of 40 is cut to 27, and each untouched cell adds one character.
    EXPECT_EQ(mazeKey(grid, 40, 1).size(), std::string("27x1:").size() + 27);
}

} // namespace
} // namespace kelmo

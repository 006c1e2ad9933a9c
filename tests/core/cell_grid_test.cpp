// SPDX-License-Identifier: MIT
// The grid's storage bounds: reading past them is a fault of the game that stops it at once.

// own
#include "core/cell_grid.h"

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo {
namespace {

TEST(CellGridDeathTest, AnIndexPastTheStorageStopsTheGame) {
    CellGrid grid;
    EXPECT_EQ(grid(-2, 26), CellCode::Floor);
    EXPECT_DEATH(grid(27, 0), "internal fault: cell \\(27, 0\\) lies outside the maze grid");
    EXPECT_DEATH(grid(0, -3), "outside the maze grid");
    EXPECT_EQ(grid.valueOr(-3, 0, CellCode::Wall), CellCode::Wall);
}

} // namespace
} // namespace kelmo

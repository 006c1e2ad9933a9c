// SPDX-License-Identifier: MIT
// The grid's storage bounds: reading past them is a fault of the game that stops it at once. A
// maze written in the level notation reads into the grid cell for cell, or is refused by name.

// own
#include "core/cell_grid.h"
#include "core/notation_grid.h"

// GoogleTest
#include <gtest/gtest.h>

// std
#include <stdexcept>
#include <string>
#include <vector>

namespace kelmo {
namespace {

TEST(CellGridDeathTest, AnIndexPastTheStorageStopsTheGame) {
    CellGrid grid;
    EXPECT_EQ(grid(-2, 26), CellCode::Floor);
    EXPECT_DEATH(grid(27, 0), "internal fault: cell \\(27, 0\\) lies outside the maze grid");
    EXPECT_DEATH(grid(0, -3), "outside the maze grid");
    EXPECT_EQ(grid.valueOr(-3, 0, CellCode::Wall), CellCode::Wall);
}

TEST(CellGridNotation, ReadsEachCharacterIntoItsCellAndWritesItBackTheSame) {
    const std::vector<std::string> rows = {
        "#####",
        "#@$.#",
        "#*+ #",
        "###",
    };
    const CellGrid grid = gridFromNotation(rows);
    EXPECT_EQ(grid(1, 1), CellCode::Man);
    EXPECT_EQ(grid(2, 1), CellCode::Box);
    EXPECT_EQ(grid(3, 1), CellCode::Goal);
    EXPECT_EQ(grid(1, 2), CellCode::BoxOnGoal);
    EXPECT_EQ(grid(2, 2), CellCode::ManOnGoal);
    EXPECT_EQ(grid(4, 3), CellCode::Floor) << "a short row leaves the rest floor";
    EXPECT_EQ(grid.dump(5, 4), "#####\n#@$.#\n#*+ #\n###  \n");
}

TEST(CellGridNotation, RefusesCharactersOutsideItAndMazesBeyondTheGrid) {
    const auto problem = [](const std::vector<std::string>& rows) -> std::string {
        try {
            gridFromNotation(rows);
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "";
    };
    EXPECT_EQ(problem({"###", "#@x"}), "'x' is no maze character at column 2, row 1");
    EXPECT_EQ(problem({std::string(27, '#')}), "");
    EXPECT_EQ(problem({std::string(28, '#')}),
              "a maze cell beyond the largest maze at column 27, row 0");
    EXPECT_EQ(problem(std::vector<std::string>(28, "#")),
              "a maze cell beyond the largest maze at column 0, row 27");
}

} // namespace
} // namespace kelmo

// SPDX-License-Identifier: MIT
// The size tool: the pressed square becomes the first column and row outside the grid, cells
// keep their codes while they lie outside, and nothing reaches past the grid's storage.

// own
#include "editor_board.h"

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// A walled 20 × 18 maze with a box at (17, 5) and a storage place at (18, 16): both lie beyond
// the 16 × 16 area that a new pattern clears.
std::vector<std::string> wideMaze() {
    std::vector<std::string> rows(18, "#" + std::string(18, ' ') + "#");
    rows.front() = rows.back() = std::string(20, '#');
    rows[1][1] = '@';
    rows[5][17] = '$';
    rows[16][18] = '.';
    return rows;
}

TEST(SizeTool, ShrinksAndGrowsBackOverTheOldCells) {
    auto window = startOn(wideMaze());
    window.tick();
    window->New->Click();
    window->Size->Click();
    EXPECT_EQ(window.game().EditTool, 4);

    pressCell(window, 20, 18);
    EXPECT_EQ(window.game().GridWidth, 20);
    EXPECT_EQ(window.game().GridHeight, 18);
    EXPECT_EQ(squareColour(window, 0, 0), NavySquare) << "the new pattern's cleared area";
    EXPECT_EQ(squareColour(window, 17, 5), SkyBlueSquare);
    EXPECT_EQ(squareColour(window, 18, 16), GreenSquare);
    EXPECT_EQ(squareColour(window, 19, 0), WhiteSquare);
    EXPECT_EQ(squareColour(window, 20, 18), Background) << "the pressed square is cleared away";

    pressCell(window, 0, 9);
    EXPECT_EQ(window.game().GridWidth, 0);
    EXPECT_EQ(window.game().GridHeight, 9);
    EXPECT_EQ(squareColour(window, 0, 0), Background);
    EXPECT_EQ(squareColour(window, 17, 5), Background);

    pressCell(window, 18, 17);
    EXPECT_EQ(window.game().GridWidth, 18);
    EXPECT_EQ(window.game().GridHeight, 17);
    EXPECT_EQ(window.game().MazeGrid(17, 5), Box);
    EXPECT_EQ(squareColour(window, 17, 5), SkyBlueSquare);
    EXPECT_EQ(squareColour(window, 18, 16), Background);

    // Left of the board: outside for every other tool, a size of -1 here.
    window->PressClient(Qt::LeftButton, Qt::NoModifier, 31, 100);
    EXPECT_EQ(window.game().GridWidth, -1);
    EXPECT_EQ(window.game().GridHeight, 4);
    EXPECT_EQ(squareColour(window, 0, 0), Background);
}

TEST(SizeTool, RightPressOutsideTheGridWritesFloorThere) {
    auto window = startOn(wideMaze());
    window.tick();
    window->Size->Click();
    pressCell(window, 10, 10);
    pressCell(window, 19, 3, Qt::RightButton);
    EXPECT_EQ(window.game().MazeGrid(19, 3), Floor);
    EXPECT_EQ(window.game().GridWidth, 10);
    EXPECT_EQ(squareColour(window, 19, 3), Background);

    pressCell(window, 20, 18);
    EXPECT_EQ(squareColour(window, 19, 3), NavySquare);
    EXPECT_EQ(squareColour(window, 19, 4), WhiteSquare);
}

TEST(SizeTool, StopsAtTheGridsStorage) {
    auto window = startOn(Room);
    window.tick();
    window->Size->Click();
    pressCell(window, 40, 33);
    EXPECT_EQ(window.game().GridWidth, 27);
    EXPECT_EQ(window.game().GridHeight, 27);
    EXPECT_EQ(squareColour(window, 26, 26), NavySquare);
    EXPECT_EQ(squareColour(window, 27, 0), Background);

    // Presses on cells the grid cannot hold write nothing and raise nothing.
    pressCell(window, 30, 5, Qt::RightButton);
    pressCell(window, 5, 27, Qt::RightButton);
    window->PressClient(Qt::RightButton, Qt::NoModifier, 5000, 5000);
    window->PressClient(Qt::LeftButton, Qt::NoModifier, 5000, 5000);
    EXPECT_EQ(window.game().GridWidth, 27);
    EXPECT_EQ(window.game().GridHeight, 27);
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();

    // The largest grid is saved whole.
    window->AutoExit->Click();
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
    const std::vector<std::int32_t> saved = window.folder().readNumbers("data/M1.mzf");
    ASSERT_EQ(saved.size(), 5u + 27u * 27u);
    EXPECT_EQ(saved[3], 27);
    EXPECT_EQ(saved[4], 27);
}

} // namespace
} // namespace kelmo::testing

// SPDX-License-Identifier: MIT
// The editing grid drawn over the board: the indicator, the square geometry, the colour of every
// cell code and the fall-through for codes without a colour.

// own
#include "editor_board.h"

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

TEST(MazeGrid, OpensOverThePlayBoardWithTheIndicator) {
    GameWindow window([](PlayFolder& folder) {
        folder.writeSettings(12, 7);
        folder.writeMaze(7, Room, 50);
    });
    window.tick();
    EXPECT_FALSE(window->PanelEdit->isVisible());
    const QColor tileOutsideGrid = window.tileColour(4, 4);

    window->Maze->Click();
    EXPECT_TRUE(window->PanelEdit->isVisible());
    EXPECT_EQ(window->PanelEdit->Caption(), QStringLiteral("編集番号　7"));
    EXPECT_EQ(window.game().EditCellWidth, 16);
    EXPECT_EQ(window.game().EditCellHeight, 16);

    // 7 × 6 squares from (32, 32), framed in gray; the board beyond them keeps its picture.
    EXPECT_EQ(window.pixel(32, 32), GrayOutline);
    EXPECT_EQ(window.pixel(33, 33), WhiteSquare);
    EXPECT_EQ(window.pixel(32 + 7 * 16 - 1, 32 + 6 * 16 - 1), GrayOutline);
    EXPECT_EQ(squareColour(window, 1, 1), FuchsiaSquare);
    EXPECT_EQ(squareColour(window, 3, 1), SkyBlueSquare);
    EXPECT_EQ(squareColour(window, 5, 1), GreenSquare);
    EXPECT_EQ(squareColour(window, 2, 2), NavySquare);
    EXPECT_EQ(window.tileColour(4, 4), tileOutsideGrid);
    EXPECT_EQ(window.pixel(32 + 7 * 16 + 4, 40), PlayFolder::pictureColour("\\mominoki.bmp"));
}

TEST(MazeGrid, CodesWithoutAColourTakeThePreviousSquaresColour) {
    // Columns top to bottom: 4 1 5 | 7 0 8 | 9 2 3. The grid is drawn column by column, so the
    // 7 heading the second column follows the 5 closing the first.
    GameWindow window([](PlayFolder& folder) {
        folder.writeText("data/M1.mzf", numberLines({0, 50, 1, 3, 3, 4, 1, 5, 7, 0, 8, 9, 2, 3}));
    });
    window.tick();
    window->Maze->Click();
    const struct {
        int column, row;
        QColor colour;
    } squares[] = {
        {0, 0, GreenSquare},   {0, 1, WhiteSquare},   {0, 2, WhiteSquare},
        {1, 0, WhiteSquare},   {1, 1, NavySquare},    {1, 2, SkyBlueSquare},
        {2, 0, FuchsiaSquare}, {2, 1, SkyBlueSquare}, {2, 2, FuchsiaSquare},
    };
    for (const auto& square : squares)
        EXPECT_EQ(squareColour(window, square.column, square.row), square.colour)
            << "cell " << square.column << ", " << square.row;
}

} // namespace
} // namespace kelmo::testing

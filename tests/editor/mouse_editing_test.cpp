// SPDX-License-Identifier: MIT
// Mouse presses on the editing grid: the integer hit test with its edges, what each tool and each
// button writes and paints, and the binding of real presses on the client area.

// own
#include "editor_board.h"

// Qt
#include <QImage>
#include <QTest>

// GoogleTest
#include <gtest/gtest.h>

// std
#include <ostream>

namespace kelmo::testing {
namespace {

// For a miss, column and row name the cell just past the edge, so they can be -1 or 16.
struct HitCase {
    const char* name;
    int x, y;
    bool inside;
    int column, row;
};

void PrintTo(const HitCase& c, std::ostream* out) {
    *out << c.name;
}

class HitTest : public ::testing::TestWithParam<HitCase> {};

// On the blank 16 × 16 grid of a new pattern, with the wall tool.
TEST_P(HitTest, WritesOnlyInsideTheGrid) {
    const HitCase& c = GetParam();
    auto window = startOn(Room);
    window.tick();
    window->New->Click();
    // A deep copy, so painting after the press cannot change the picture it is compared with.
    const QImage before = window->Canvas.image().copy();
    window->PressClient(Qt::LeftButton, Qt::NoModifier, c.x, c.y);
    const CellGrid& grid = window.game().MazeGrid;
    if (c.inside) {
        EXPECT_EQ(grid(c.column, c.row), Wall);
        EXPECT_EQ(squareColour(window, c.column, c.row), WhiteSquare);
    } else {
        // Looks at the cell just outside the grid, where a press accepted one step too far would
        // have left its wall.
        EXPECT_EQ(grid(c.column, c.row), Floor);
        EXPECT_TRUE(window->Canvas.image() == before) << "nothing is painted";
    }
    EXPECT_EQ(window.game().GridWidth, 16);
    EXPECT_EQ(window.game().GridHeight, 16);
}

// Sixteen squares of 16 pixels from 32 cover 32 to 287. So (287 - 32) / 16 = 15 is the last
// column, and 288 gives 16. At 31 the difference is -1, which integer division by 16 rounds to 0,
// so a hit test that only divides would take it for column 0.
INSTANTIATE_TEST_SUITE_P(Edges, HitTest,
                         ::testing::Values(HitCase{"LastColumn", 287, 100, true, 15, 4},
                                           HitCase{"PastLastColumn", 288, 100, false, 16, 4},
                                           HitCase{"FirstColumn", 32, 100, true, 0, 4},
                                           HitCase{"LeftOfBoard", 31, 100, false, -1, 4},
                                           HitCase{"LastRow", 100, 287, true, 4, 15},
                                           HitCase{"PastLastRow", 100, 288, false, 4, 16},
                                           HitCase{"AboveBoard", 100, 31, false, 4, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MouseEditing, PressTurnsTheWholeSixteenPixelSquareWhite) {
    auto window = startOn(Room);
    window.tick();
    window->New->Click();
    // (100, 70) lies in square (96, 64) .. (111, 79), which is cell (4, 2).
    window->PressClient(Qt::LeftButton, Qt::NoModifier, 100, 70);
    EXPECT_EQ(window.game().MazeGrid(4, 2), Wall);
    // The press fills only the inside, 97 to 110 across and 65 to 78 down, and the gray outline
    // stays at the corners.
    EXPECT_EQ(window.pixel(96, 64), GrayOutline);
    EXPECT_EQ(window.pixel(111, 79), GrayOutline);
    EXPECT_EQ(window.pixel(97, 65), WhiteSquare);
    EXPECT_EQ(window.pixel(110, 78), WhiteSquare);
    // This point lies in cell (5, 3), the diagonal neighbour, just inside its outline.
    EXPECT_EQ(window.pixel(113, 81), NavySquare) << "the next cell is untouched";
}

// Each press aims at a cell it would change if the editor were open: a wall on floor, and floor on
// a wall.
TEST(MouseEditing, PressesBeforeAnyEditorCommandDoNothing) {
    auto window = startOn(Room);
    window.tick();
    const QImage before = window->Canvas.image().copy();
    pressCell(window, 2, 2);
    pressCell(window, 0, 0, Qt::RightButton);
    EXPECT_EQ(window.game().MazeGrid(2, 2), Floor);
    EXPECT_EQ(window.game().MazeGrid(0, 0), Wall);
    EXPECT_TRUE(window->Canvas.image() == before);
}

struct ToolCase {
    const char* name;
    // A pointer to the form's menu item member, so one test body can click a different command for
    // each case.
    std::unique_ptr<TMenuItem> TKelmo::*command;
    std::int32_t tool;
    int column, row; // a cell holding something else
    std::int32_t written;
    QColor painted;
};

void PrintTo(const ToolCase& c, std::ostream* out) {
    *out << c.name;
}

class ToolPress : public ::testing::TestWithParam<ToolCase> {};

// Each command both opens the editor and picks its tool. The cell is then written with the left
// button and cleared with the right one.
TEST_P(ToolPress, LeftWritesTheToolsCodeAndOtherButtonsWriteFloor) {
    const ToolCase& c = GetParam();
    auto window = startOn(Room);
    window.tick();
    TKelmo& form = *window;
    (form.*c.command)->Click();
    EXPECT_EQ(window.game().EditTool, c.tool);
    EXPECT_EQ(window.game().EditorKind, 1);
    EXPECT_EQ(window.game().EditArmed, 1);

    const CellGrid& grid = window.game().MazeGrid;
    pressCell(window, c.column, c.row);
    EXPECT_EQ(grid(c.column, c.row), c.written) << grid.dump(7, 6);
    EXPECT_EQ(squareColour(window, c.column, c.row), c.painted);
    // Placing a second man leaves the first at (1, 1). On this grid a press changes its own cell
    // and no other.
    EXPECT_EQ(grid(1, 1), Man) << "the editor moves nothing else";

    pressCell(window, c.column, c.row, Qt::RightButton);
    EXPECT_EQ(grid(c.column, c.row), Floor);
    EXPECT_EQ(squareColour(window, c.column, c.row), NavySquare);
    // The corner is a wall in Room, so floor there shows that the middle button erases as the
    // right one does.
    pressCell(window, 0, 0, Qt::MiddleButton);
    EXPECT_EQ(grid(0, 0), Floor);
    EXPECT_EQ(squareColour(window, 0, 0), NavySquare);
}

// A press replaces the whole code of a cell and does not combine it with the old one. A box set on
// the storage place at (5, 1) becomes a plain box, and a place set on the box at (3, 1) removes
// the box.
INSTANTIATE_TEST_SUITE_P(
    Tools, ToolPress,
    ::testing::Values(ToolCase{"WallOnFloor", &TKelmo::Maze, 1, 2, 2, Wall, WhiteSquare},
                      ToolCase{"BoxOnGoalIsAPlainBox", &TKelmo::Item, 2, 5, 1, Box, SkyBlueSquare},
                      ToolCase{"SecondMan", &TKelmo::Man, 3, 4, 4, Man, FuchsiaSquare},
                      ToolCase{"GoalOverBox", &TKelmo::Basho, 6, 3, 1, Goal, GreenSquare}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MouseEditing, RealPressesOnTheClientAreaEdit) {
    auto window = startOn(Room);
    window.tick();
    window->Maze->Click();
    // A point away from the centre of the square, since any point inside it must reach the same
    // cell.
    const QPoint cell(squareLeft(4) + 3, squareTop(2) + 12);
    // QTest sends the press to the client widget as a mouse event, so the widget's own event
    // handling is tested too, which direct calls of PressClient leave out.
    QTest::mousePress(window->Client(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(window->Client(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(window.game().MazeGrid(4, 2), Wall);
    EXPECT_EQ(squareColour(window, 4, 2), WhiteSquare);
    QTest::mousePress(window->Client(), Qt::RightButton, {}, cell);
    QTest::mouseRelease(window->Client(), Qt::RightButton, {}, cell);
    EXPECT_EQ(window.game().MazeGrid(4, 2), Floor);
    EXPECT_EQ(squareColour(window, 4, 2), NavySquare);
    // The message is built only when the check fails, so front is never called on an empty list.
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
}

} // namespace
} // namespace kelmo::testing

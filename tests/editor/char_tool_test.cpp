// SPDX-License-Identifier: MIT
// The character tool's commands: the character grid drawn over the board, and the switching of
// the editors' mouse handling.

// own
#include "editor_board.h"

// Qt
#include <QImage>

// GoogleTest
#include <gtest/gtest.h>

// std
#include <ostream>

namespace kelmo::testing {
namespace {

// Checks which mouse presses the editor takes after the character tool, the size change and the
// commands that switch editing off. The tests click a menu item, read the editor's state from the
// game, then press on squares and compare the canvas and the maze grid with what they were before.
// Two values work together here: EditArmed tells whether editing is switched on, and EditorKind
// which handling is in force, so after the character tool the editor is armed with kind 0 and
// presses change nothing. The last test runs pairs of commands, one to open an editor and one to
// switch it off.
TEST(CharTool, CreateDrawsGreenSquaresAndLeavesTheMouseInert) {
    GameWindow window; // no maze file: the start-up grid of 15 × 15
    window.tick();
    const QColor boardBeyond = window.pixel(280, 280);
    window->create->Click();

    EXPECT_EQ(window.pixel(32, 32), GrayOutline);
    EXPECT_EQ(window.pixel(33, 33), GreenSquare);
    EXPECT_EQ(window.pixel(270, 270), GreenSquare);
    EXPECT_EQ(window.pixel(271, 271), GrayOutline);
    EXPECT_EQ(window.pixel(272, 272), boardBeyond) << "the grid ends at (272, 272)";
    EXPECT_EQ(squareColour(window, 14, 0), GreenSquare);
    EXPECT_EQ(squareColour(window, 0, 14), GreenSquare);
    EXPECT_EQ(window.game().EditorKind, 0);
    EXPECT_EQ(window.game().EditArmed, 1);
    EXPECT_EQ(window.game().EditCellWidth, 16);
    EXPECT_FALSE(window->PanelEdit->isVisible());

    // A snapshot with its own pixels, which later drawing on the canvas cannot change.
    const QImage drawn = window->Canvas.image().copy();
    const std::string maze = window.game().MazeGrid.dump(27, 27);
    pressCell(window, 0, 0);
    pressCell(window, 3, 3, Qt::RightButton);
    // A point far beyond the grid, whose 15 squares of 16 pixels end at 32 + 15 * 16 = 272.
    window->PressClient(Qt::LeftButton, Qt::NoModifier, 600, 600);
    EXPECT_TRUE(window->Canvas.image() == drawn);
    EXPECT_EQ(window.game().MazeGrid.dump(27, 27), maze);
    EXPECT_EQ(window.game().CharGrid(0, 0), 0);
    EXPECT_EQ(window.game().CharGrid(3, 3), 0);
}

TEST(CharTool, CreateUsesTheSizeTheSizeToolSet) {
    auto window = startOn(Room);
    window.tick();
    window->Size->Click();
    // The pressed cell's column and row become the width and height: (20, 10) gives 20 × 10 cells,
    // so the last square is (19, 9), and column 20 and row 10 lie outside.
    pressCell(window, 20, 10);
    window->create->Click();
    EXPECT_EQ(squareColour(window, 19, 9), GreenSquare);
    EXPECT_EQ(squareColour(window, 20, 0), Background);
    EXPECT_EQ(squareColour(window, 0, 10), Background);
}

TEST(CharTool, SizeChangeAsTheFirstEditorCommandCountsOnlyTheFirstSquare) {
    auto window = startOn(Room);
    window.tick();
    const QImage board = window->Canvas.image().copy();
    window->N1->Click();
    EXPECT_EQ(window.game().EditorKind, 1);
    EXPECT_EQ(window.game().EditArmed, 1);
    // The cell width is still 0 because no command has drawn an editor grid yet, which is why the
    // presses below count on the first square alone.
    EXPECT_EQ(window.game().EditCellWidth, 0);
    EXPECT_FALSE(window->PanelEdit->isVisible());
    EXPECT_TRUE(window->Canvas.image() == board) << "nothing is drawn";

    // Without a tool a left press writes nothing and paints in the fill colour last used.
    const QColor lastFill = window->Canvas.BrushColor;
    pressCell(window, 0, 0);
    EXPECT_EQ(window.game().MazeGrid(0, 0), Wall);
    EXPECT_EQ(squareColour(window, 0, 0), lastFill);

    const QImage afterFirst = window->Canvas.image().copy();
    // A right press inside the grid turns a cell into floor, as the last press of this test shows,
    // so walls that remain here mean the press was not taken.
    pressCell(window, 1, 0, Qt::RightButton);
    pressCell(window, 0, 1, Qt::RightButton);
    EXPECT_EQ(window.game().MazeGrid(1, 0), Wall);
    EXPECT_EQ(window.game().MazeGrid(0, 1), Wall);
    EXPECT_TRUE(window->Canvas.image() == afterFirst) << "beyond the first square is outside";

    pressCell(window, 0, 0, Qt::RightButton);
    EXPECT_EQ(window.game().MazeGrid(0, 0), Floor);
    EXPECT_EQ(squareColour(window, 0, 0), NavySquare);
}

struct SwitchCase {
    const char* name;
    // Pointers to members, so that a table row can name the item that opens the editor and the one
    // under test before any window exists.
    std::unique_ptr<TMenuItem> TKelmo::*opener;
    std::unique_ptr<TMenuItem> TKelmo::*command;
    std::int32_t armedAfter;
    bool indicatorAfter;
};

void PrintTo(const SwitchCase& c, std::ostream* out) {
    *out << c.name;
}

class SwitchOff : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchOff, StopsMouseEditingWithoutClearingOrSaving) {
    const SwitchCase& c = GetParam();
    auto window = startOn(Room);
    window.tick();
    // The member pointers need the form itself on the left of the .* operator, not the GameWindow
    // around it.
    TKelmo& form = *window;
    (form.*c.opener)->Click();
    const QImage before = window->Canvas.image().copy();
    // Read after the opening command, so a difference later can only come from the command under
    // test.
    const std::string savedMaze = window.folder().readText("data/M1.mzf");
    (form.*c.command)->Click();

    EXPECT_EQ(window.game().EditArmed, c.armedAfter);
    EXPECT_EQ(window.game().EditorKind, 0);
    EXPECT_EQ(window->PanelEdit->isVisible(), c.indicatorAfter);
    EXPECT_TRUE(window->Canvas.image() == before);
    EXPECT_EQ(window.folder().readText("data/M1.mzf"), savedMaze);
    // Cell (2, 2) is floor in the room, so an editor still taking presses could write to it. The
    // row that stays armed leaves this step out.
    if (c.armedAfter == 0) {
        pressCell(window, 2, 2);
        EXPECT_EQ(window.game().MazeGrid(2, 2), Floor);
    }
}

// The named save switches editing off after the maze tool and the size change but leaves the
// character tool armed, while cancel switches off both editors tried with it. The indicator stays
// as the opening command left it.
INSTANTIATE_TEST_SUITE_P(
    Commands, SwitchOff,
    ::testing::Values(
        SwitchCase{"NamedSaveAfterMazeTool", &TKelmo::Maze, &TKelmo::namesave, 0, true},
        SwitchCase{"NamedSaveAfterSizeChange", &TKelmo::N1, &TKelmo::namesave, 0, false},
        SwitchCase{"NamedSaveAfterCreateDoesNothing", &TKelmo::create, &TKelmo::namesave, 1, false},
        SwitchCase{"CancelAfterMazeTool", &TKelmo::Maze, &TKelmo::ccansel, 0, true},
        SwitchCase{"CancelAfterCreate", &TKelmo::create, &TKelmo::ccansel, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelmo::testing

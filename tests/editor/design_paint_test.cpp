// SPDX-License-Identifier: MIT
// Painting while designing: what each tool makes of each cell, the cells a drag crosses, and the
// edits taken back and made again a stroke at a time.

// own
#include "editor/design_paint.h"
#include "editor/edit_history.h"

// GoogleTest
#include <gtest/gtest.h>

// std
#include <cstdlib>
#include <ostream>

namespace kelmo {

void PrintTo(const DragCell& c, std::ostream* out) {
    *out << "(" << c.column << ", " << c.row << ")";
}

namespace {

struct CodeCase {
    int tool;
    std::int32_t before;
    std::optional<std::int32_t> after;
};

TEST(DesignedCode, KeepsTheStoragePlaceUnderABoxOrTheMan) {
    const CodeCase cases[] = {
        {WallTool, Floor, Wall},         {WallTool, BoxOnGoal, Wall}, {FloorTool, ManOnGoal, Floor},
        {FloorTool, Wall, Floor},        {BoxTool, Floor, Box},       {BoxTool, Goal, BoxOnGoal},
        {BoxTool, ManOnGoal, BoxOnGoal}, {BoxTool, Wall, Box},        {ManTool, Goal, ManOnGoal},
        {ManTool, BoxOnGoal, ManOnGoal}, {ManTool, Box, Man},         {GoalTool, Floor, Goal},
        {GoalTool, Box, BoxOnGoal},      {GoalTool, Man, ManOnGoal},  {GoalTool, Wall, Goal},
        {SizeTool, Floor, std::nullopt}, {0, Wall, std::nullopt},
    };
    for (const CodeCase& c : cases)
        EXPECT_EQ(designedCode(c.before, c.tool), c.after)
            << "tool " << c.tool << " on " << c.before;
}

TEST(CellsAlong, LeaveNoGapAndEndWhereTheDragIs) {
    using Cells = std::vector<DragCell>;
    EXPECT_EQ(cellsAlong({2, 3}, {2, 3}), (Cells{{2, 3}}));
    EXPECT_EQ(cellsAlong({1, 1}, {4, 1}), (Cells{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(cellsAlong({3, 4}, {3, 1}), (Cells{{3, 4}, {3, 3}, {3, 2}, {3, 1}}));
    EXPECT_EQ(cellsAlong({0, 0}, {2, 2}), (Cells{{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}}));
    EXPECT_EQ(cellsAlong({5, 0}, {0, 1}),
              (Cells{{5, 0}, {4, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}}));
    // Every step is to a side's neighbour, whichever way the drag goes.
    for (const DragCell to :
         {DragCell{-7, 3}, DragCell{9, -4}, DragCell{1, 12}, DragCell{-3, -11}}) {
        const Cells cells = cellsAlong({1, 2}, to);
        EXPECT_EQ(cells.back(), to);
        EXPECT_EQ(cells.size(), 1u + std::abs(to.column - 1) + std::abs(to.row - 2));
        for (std::size_t i = 1; i < cells.size(); ++i)
            EXPECT_EQ(std::abs(cells[i].column - cells[i - 1].column) +
                          std::abs(cells[i].row - cells[i - 1].row),
                      1);
    }
}

EditedMaze withWall(const EditedMaze& maze, int column, int row) {
    EditedMaze changed = maze;
    changed.grid(column, row) = Wall;
    return changed;
}

TEST(EditHistory, TakesBackAndMakesAgainAStrokeAtATime) {
    EditHistory history;
    const EditedMaze empty{CellGrid{}, 5, 4};
    const EditedMaze one = withWall(empty, 1, 1);
    const EditedMaze two = withWall(withWall(one, 2, 1), 3, 1); // one stroke of two cells

    history.Begin(empty);
    history.End(one);
    history.Begin(one);
    history.Begin(one); // a press without a release: the stroke that changed nothing leaves none
    history.End(two);
    EXPECT_EQ(history.Steps(), 2u);

    EXPECT_EQ(history.Undo(two), one);
    EXPECT_EQ(history.Undo(one), empty);
    EXPECT_EQ(history.Undo(empty), std::nullopt);
    EXPECT_EQ(history.Redo(empty), one);
    EXPECT_EQ(history.Redo(one), two);
    EXPECT_EQ(history.Redo(two), std::nullopt);

    // A new stroke after taking back drops what could be made again.
    EXPECT_EQ(history.Undo(two), one);
    history.Begin(one);
    history.End(withWall(one, 4, 3));
    EXPECT_EQ(history.StepsToRedo(), 0u);
    EXPECT_EQ(history.Redo(withWall(one, 4, 3)), std::nullopt);

    // A change of size is a step too.
    EditedMaze smaller = one;
    smaller.width = 2;
    history.Begin(one);
    history.End(smaller);
    EXPECT_EQ(history.Undo(smaller), one);
}

TEST(EditHistory, KeepsTheLatestStepsOnly) {
    EditHistory history;
    EditedMaze maze{CellGrid{}, 27, 27};
    for (std::size_t i = 0; i < EditHistory::Depth + 5; ++i) {
        history.Begin(maze);
        maze.grid(static_cast<int>(i % 27), static_cast<int>(i / 27)) = Wall;
        history.End(maze);
    }
    EXPECT_EQ(history.Steps(), EditHistory::Depth);
}

} // namespace
} // namespace kelmo

// SPDX-License-Identifier: MIT
// Each kind of deadlock the push search prunes, on a small position that shows it, beside a
// near-identical position that is still alive.
// own
#include "solver/box_matching.h"
#include "solver/deadlocks.h"
#include "level_maze.h"
#include "level_text.h"

// std
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace kelmo {
namespace {

struct Position {
    const char* name;
    const char* level; // the box marked by the case is the one tested
    int column, row;
    bool deadSquare;
    bool frozenOffGoal;
};

void PrintTo(const Position& c, std::ostream* out) {
    *out << c.name;
}

class DeadlockKinds : public ::testing::TestWithParam<Position> {};

TEST_P(DeadlockKinds, AreToldFromTheBoxes) {
    const Position& p = GetParam();
    GameState s;
    levelToMaze(parseLevels(p.level).at(0), s);
    const Board board = Board::fromGrid(s.MazeGrid, s.GridWidth, s.GridHeight);
    const BoxMatching matching(board);
    std::vector<std::uint8_t> live(board.cellCount()), occupied(board.cellCount(), 0);
    for (int c = 0; c < board.cellCount(); ++c)
        live[c] = matching.isLive(c);
    for (int b : board.boxes())
        occupied[b] = 1;
    Deadlocks deadlocks(board, live);
    const int cell = (p.row + 1) * board.steps()[3] + p.column + 1;
    ASSERT_TRUE(occupied[cell]) << p.level;
    EXPECT_EQ(deadlocks.isDeadSquare(cell), p.deadSquare) << p.level;
    EXPECT_EQ(deadlocks.freezesOffGoal(cell, occupied), p.frozenOffGoal) << p.level;
}

INSTANTIATE_TEST_SUITE_P(
    SmallPositions, DeadlockKinds,
    ::testing::Values(
        // A corner with no storage place: dead, and frozen against two walls.
        Position{"Corner", "#####\n#$ .#\n# @ #\n#####\n", 1, 1, true, true},
        // Along a wall with no storage place on it: dead, and frozen too, since a push either
        // way only leaves it on another dead square.
        Position{"WallWithoutPlace", "######\n# $  #\n#   .#\n# @  #\n######\n", 2, 1, true, true},
        Position{"WallWithPlace", "######\n# $ .#\n#    #\n# @  #\n######\n", 2, 1, false, false},
        // Two boxes side by side against a wall hold each other.
        Position{"PairOnWall", "#######\n# $$ .#\n#  @ .#\n#######\n", 2, 1, false, true},
        Position{"PairOnPlaces", "#######\n# ** ##\n#  @  #\n#######\n", 2, 1, false, false},
        // Four boxes in a square hold each other anywhere in the room.
        Position{"Square", "########\n#      #\n# $$ ..#\n# $$ ..#\n#   @  #\n########\n", 2, 2,
                 false, true},
        Position{"SquareWithAGap", "########\n#      #\n# $$ ..#\n# $  ..#\n#  $@  #\n########\n",
                 2, 2, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelmo

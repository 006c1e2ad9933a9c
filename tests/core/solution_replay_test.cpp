// SPDX-License-Identifier: MIT
// Recorded solutions played through the game's move rule: what wins, what is refused, and the
// figures of a solution.
// own
#include "level_maze.h"
#include "level_text.h"
#include "core/solution_replay.h"

// std
#include <ostream>
#include <gtest/gtest.h>
#include <string>

namespace kelmo {
namespace {

// Two boxes along two rows, each a straight push from its storage place.
constexpr const char* TwoRows = "#######\n"
                                "#@$  .#\n"
                                "#   $.#\n"
                                "#######\n";
// A box that starts stored, in the way of the box still to store.
constexpr const char* StoredInTheWay = "########\n"
                                       "#@*  $.#\n"
                                       "#      #\n"
                                       "########\n";
// One box that goes right, then down.
constexpr const char* Corner = "#####\n"
                               "#@  #\n"
                               "# $ #\n"
                               "#  .#\n"
                               "#####\n";

struct Case {
    const char* name;
    const char* level;
    const char* moves;
    const char* problem; // empty when the moves win the maze
    int steps, pushes, boxLines, boxChanges;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

SolutionCheck replayOn(const char* level, const char* moves) {
    GameState s;
    levelToMaze(parseLevels(level).at(0), s);
    return replaySolution(s, moves);
}

class SolutionReplay : public ::testing::TestWithParam<Case> {};

TEST_P(SolutionReplay, WinsOrSaysWhereItFails) {
    const Case& c = GetParam();
    const SolutionCheck r = replayOn(c.level, c.moves);
    EXPECT_EQ(r.problem, c.problem) << c.level << c.moves;
    if (*c.problem) return;
    EXPECT_EQ(r.steps, c.steps);
    EXPECT_EQ(r.pushes, c.pushes);
    EXPECT_EQ(r.boxLines, c.boxLines);
    EXPECT_EQ(r.boxChanges, c.boxChanges);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolutionReplay,
    ::testing::Values(
        Case{"OneLineThenTheOtherBox", TwoRows, "RRRldR", "", 6, 4, 2, 2},
        Case{"SameBoxTurningIsANewLine", Corner, "dRurD", "", 5, 2, 2, 1},
        Case{"StoredBoxLeftAlone", StoredInTheWay, "drrruR", "", 6, 1, 1, 1},
        Case{"StoredBoxPushedOffAndBack", StoredInTheWay, "RdrruRlL", "", 8, 3, 3, 3},
        Case{"StoredBoxPushedOffAndLeft", StoredInTheWay, "RdrruR",
             "the moves end with 1 box still to store", 0, 0, 0, 0},
        Case{"Nothing", TwoRows, "", "the moves end with 2 boxes still to store", 0, 0, 0, 0},
        Case{"WalkIntoABox", TwoRows, "rRR", "move 1 'r' is not a free step", 0, 0, 0, 0},
        Case{"WalkIntoAWall", TwoRows, "u", "move 1 'u' is not a free step", 0, 0, 0, 0},
        Case{"PushAWall", TwoRows, "U", "move 1 'U' pushes no box", 0, 0, 0, 0},
        Case{"PushOnFloor", TwoRows, "D", "move 1 'D' pushes no box", 0, 0, 0, 0},
        Case{"PushIntoAWall", TwoRows, "RRRR", "move 4 'R' pushes no box", 0, 0, 0, 0},
        Case{"MovesAfterTheWin", TwoRows, "RRRldRl",
             "the maze is won after move 6 'R', before the last move", 0, 0, 0, 0},
        Case{"NoMoveLetter", TwoRows, "RRx", "move 3 'x' is no move letter", 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelmo

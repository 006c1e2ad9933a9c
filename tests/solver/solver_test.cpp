// SPDX-License-Identifier: MIT
// The solver on levels small enough that their fewest steps are known by hand.
// own
#include "level_maze.h"
#include "level_text.h"
#include "solver/solver.h"

// std
#include <ostream>
#include <gtest/gtest.h>
#include <string>

namespace kelmo {
namespace {

struct Case {
    const char* name;
    const char* level;
    SolveOutcome outcome;
    int steps;
    int pushes;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

Solution solveText(const std::string& text) {
    const auto levels = parseLevels(text);
    GameState s;
    levelToMaze(levels.at(0), s);
    return solve(Board::fromGrid(s.MazeGrid, s.GridWidth, s.GridHeight));
}

// Plays the moves on the level and tells whether every box ends on a storage place, so that a
// wrong move string cannot pass on its counts alone.
bool movesStoreEveryBox(const std::string& text, const std::string& moves) {
    std::vector<std::string> rows = parseLevels(text).at(0).rows;
    int manX = 0, manY = 0;
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x)
            if (rows[y][x] == '@' || rows[y][x] == '+') manX = x, manY = y;
    const auto at = [&](int x, int y) -> char& { return rows[y][x]; };
    const auto leave = [](char& c, char piece) { c = (c == piece) ? ' ' : '.'; };
    for (char m : moves) {
        const int dx = (m == 'l' || m == 'L') ? -1 : (m == 'r' || m == 'R') ? 1 : 0;
        const int dy = (m == 'u' || m == 'U') ? -1 : (m == 'd' || m == 'D') ? 1 : 0;
        char& next = at(manX + dx, manY + dy);
        const bool push = m < 'a';
        if (push) {
            if (next != '$' && next != '*') return false;
            char& beyond = at(manX + 2 * dx, manY + 2 * dy);
            if (beyond != ' ' && beyond != '.') return false;
            beyond = beyond == '.' ? '*' : '$';
            leave(next, '$');
        } else if (next != ' ' && next != '.') {
            return false;
        }
        leave(at(manX, manY), '@');
        manX += dx, manY += dy;
        at(manX, manY) = at(manX, manY) == '.' ? '+' : '@';
    }
    for (const auto& row : rows)
        if (row.find('$') != std::string::npos) return false;
    return true;
}

class SolverCase : public ::testing::TestWithParam<Case> {};

TEST_P(SolverCase, FindsTheFewestSteps) {
    const Case& c = GetParam();
    const Solution s = solveText(c.level);
    ASSERT_EQ(s.outcome, c.outcome) << c.level;
    if (c.outcome != SolveOutcome::Solved) return;
    EXPECT_EQ(s.steps, c.steps) << s.moves;
    EXPECT_EQ(s.pushes, c.pushes) << s.moves;
    EXPECT_EQ(int(s.moves.size()), s.steps);
    EXPECT_TRUE(movesStoreEveryBox(c.level, s.moves)) << c.level << s.moves;
}

INSTANTIATE_TEST_SUITE_P(
    HandSolved, SolverCase,
    ::testing::Values(
        Case{"OnePush", "#####\n#@$.#\n#####\n", SolveOutcome::Solved, 1, 1},
        Case{"AlreadyStored", "#####\n#@*.#\n# * #\n#####\n", SolveOutcome::Solved, 0, 0},
        Case{"WalkThenPush", "#######\n#.$  @#\n#     #\n#######\n", SolveOutcome::Solved, 3, 1},
        // Up beside the box, then three pushes right.
        Case{"StepBehindFirst", "#######\n# $  .#\n#@    #\n#######\n", SolveOutcome::Solved, 4, 3},
        // The stored box must leave its place to let the other one in: 4 walks to push the
        // lower box right, one step and a push left, four walks round and a push down.
        Case{"MakeRoomFirst", " ####\n##  #\n#@$ ##\n#.*  #\n#  $.#\n######\n",
             SolveOutcome::Solved, 11, 3},
        Case{"BoxInCorner", "#####\n#$ .#\n# @ #\n#####\n", SolveOutcome::NoSolution, 0, 0},
        Case{"FrozenPair", "######\n#.$$.#\n#  @ #\n######\n", SolveOutcome::NoSolution, 0, 0},
        Case{"MoreBoxesThanPlaces", "######\n#@$$.#\n#    #\n######\n", SolveOutcome::NoSolution, 0,
             0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Solver, GivesUpAtItsBound) {
    GameState s;
    levelToMaze(parseLevels(" ####\n##  #\n#@$ ##\n#.*  #\n#  $.#\n######\n").at(0), s);
    SolveLimits limits;
    limits.maxPositions = 5;
    const Solution solution = solve(Board::fromGrid(s.MazeGrid, s.GridWidth, s.GridHeight), limits);
    EXPECT_EQ(solution.outcome, SolveOutcome::GaveUp);
    EXPECT_TRUE(solution.moves.empty());
}

} // namespace
} // namespace kelmo

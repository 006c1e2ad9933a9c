// SPDX-License-Identifier: MIT
// The two-stage solver: every solution it returns wins the maze when played by the game's own
// move rule, small levels keep their known fewest steps, lost positions are reported as such, and
// a hint can start from any position of a game under way.
// own
#include "level_generator.h"
#include "maze_text.h"
#include "solver/level_solver.h"
#include "level_text.h"
#include "core/solution_replay.h"

// std
#include <gtest/gtest.h>
#include <atomic>
#include <optional>
#include <ostream>
#include <string>

namespace kelmo {
namespace {

LevelSolution solveText(const std::string& text, double seconds = 10.0, bool improve = true) {
    const GameState s = mazeOf(text);
    LevelLimits limits;
    limits.seconds = seconds;
    limits.improve = improve;
    return solveLevel(Board::fromGrid(s.MazeGrid, s.GridWidth, s.GridHeight), limits);
}

struct Known {
    const char* name;
    const char* level;
    Verdict verdict;
    int steps;
};

void PrintTo(const Known& c, std::ostream* out) {
    *out << c.name;
}

class KnownLevels : public ::testing::TestWithParam<Known> {};

TEST_P(KnownLevels, KeepTheirFewestStepsOrAreFoundLost) {
    const Known& k = GetParam();
    const LevelSolution s = solveText(k.level);
    ASSERT_EQ(s.verdict, k.verdict) << k.level << verdictName(s.verdict);
    EXPECT_EQ(s.steps, k.steps) << s.moves;
    if (k.verdict == Verdict::Fewest) {
        EXPECT_EQ(replaySolution(mazeOf(k.level), s.moves).problem, "") << k.level << s.moves;
    }
}

INSTANTIATE_TEST_SUITE_P(
    HandSolved, KnownLevels,
    ::testing::Values(
        Known{"OnePush", "#####\n#@$.#\n#####\n", Verdict::Fewest, 1},
        Known{"StepBehindFirst", "#######\n# $  .#\n#@    #\n#######\n", Verdict::Fewest, 4},
        Known{"MakeRoomFirst", " ####\n##  #\n#@$ ##\n#.*  #\n#  $.#\n######\n", Verdict::Fewest,
              11},
        Known{"BoxInCorner", "#####\n#$ .#\n# @ #\n#####\n", Verdict::Unsolvable, 0},
        Known{"FrozenPair", "######\n#.$$.#\n#  @ #\n######\n", Verdict::Unsolvable, 0},
        Known{"MoreBoxesThanPlaces", "######\n#@$$.#\n#    #\n######\n", Verdict::Unsolvable, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelSolver, GeneratedLevelsAreWonByTheMovesItReturns) {
    // Open rooms of 4 to 12 boxes, as players bring them; the first solution is enough here.
    for (int boxes : {4, 8, 12}) {
        const std::string text =
            levelText(generateLevel(makeRoom({16, 13, std::uint64_t(boxes), 8}),
                                    {boxes, std::uint64_t(boxes), 25 * boxes}));
        const LevelSolution s = solveText(text, 30.0, false);
        ASSERT_EQ(s.verdict, Verdict::Found) << text;
        const SolutionCheck replay = replaySolution(mazeOf(text), s.moves);
        EXPECT_EQ(replay.problem, "") << text << s.moves;
        EXPECT_EQ(replay.steps, s.steps);
        EXPECT_EQ(replay.pushes, s.pushes);
    }
}

TEST(LevelSolver, HintStartsFromTheManWhereverHeStands) {
    // The man drawn in the grid counts as floor; the hint starts right of the box, where the
    // shortest way is round below it, up, then along the top.
    const GameState s = mazeOf("######\n#@  .#\n#  $ #\n#    #\n######\n");
    const GameState sameWithTheManRight = mazeOf("######\n#   .#\n#  $@#\n#    #\n######\n");
    std::atomic<bool> cancel{false};
    const LevelSolution hint =
        solvePosition(s.MazeGrid, s.GridWidth, s.GridHeight, 4, 2, 5.0, cancel);
    ASSERT_EQ(hint.verdict, Verdict::Fewest);
    EXPECT_EQ(hint.steps, 6) << hint.moves;
    EXPECT_EQ(replaySolution(sameWithTheManRight, hint.moves).problem, "") << hint.moves;
    for (const auto& [x, y] : {std::pair{3, 2}, {0, 0}, {9, 1}}) // box, wall, off the grid
        EXPECT_THROW(solvePosition(s.MazeGrid, s.GridWidth, s.GridHeight, x, y, 5.0, cancel),
                     std::invalid_argument)
            << x << ", " << y;
}

TEST(LevelSolver, ALostPositionIsToldFromAHint) {
    // The lower box has been pushed into the corner: no move of the man can store it again.
    const GameState s = mazeOf("######\n#@ $.#\n#$  .#\n######\n");
    std::atomic<bool> cancel{false};
    const LevelSolution lost =
        solvePosition(s.MazeGrid, s.GridWidth, s.GridHeight, 2, 2, 5.0, cancel);
    EXPECT_EQ(lost.verdict, Verdict::Unsolvable);
    EXPECT_EQ(lost.moves, "");
}

// Eight boxes in an open room: a first solution comes at once, a proof of the fewest steps not
// within any bound used here.
GameState openRoom() {
    return mazeOf(levelText(generateLevel(makeRoom({16, 13, 8, 8}), {8, 8, 200})));
}

LevelSolution hintFrom(const GameState& s, const LevelLimits& limits) {
    const Board board = Board::fromGrid(s.MazeGrid, s.GridWidth, s.GridHeight);
    return solvePosition(s.MazeGrid, s.GridWidth, s.GridHeight, board.column(board.man()),
                         board.row(board.man()), limits);
}

TEST(LevelSolver, AHintAnswersSoonAfterItsFirstSolutionWhenItFitsTheStepsLeft) {
    const GameState s = openRoom();
    std::atomic<bool> cancel{false};
    for (const std::optional<int> stepsLeft : {std::optional<int>(), std::optional<int>(5000)}) {
        LevelLimits limits = hintLimits(stepsLeft, cancel);
        limits.seconds = 60.0; // the old improve stage used all of it
        const LevelSolution hint = hintFrom(s, limits);
        ASSERT_EQ(hint.verdict, Verdict::Found) << stepsLeft.value_or(-1);
        // Improving took about its own short bound (the margin is for sanitizer builds on a
        // shared machine), not the rest of the minute.
        EXPECT_LT(hint.seconds - hint.foundSeconds, HintImproveSeconds + 5.0);
        EXPECT_EQ(replaySolution(s, hint.moves).problem, "") << hint.moves;
    }
}

TEST(LevelSolver, AHintTooLongForTheStepsLeftKeepsLookingToTheBound) {
    // No solution takes 10 steps: the found one does not fit, so the improve stage goes on for a
    // shorter one until the bound, and says only what it found.
    const GameState s = openRoom();
    std::atomic<bool> cancel{false};
    LevelLimits limits = hintLimits(10, cancel);
    limits.seconds = 2.0;
    const LevelSolution hint = hintFrom(s, limits);
    ASSERT_EQ(hint.verdict, Verdict::Found);
    EXPECT_GT(hint.steps, 10);
    EXPECT_GE(hint.seconds, limits.seconds);
}

TEST(LevelSolver, ACancelledHintEndsAtOnceWithoutAnAnswer) {
    const GameState s = mazeOf(levelText(generateLevel(makeRoom({22, 17, 4, 8}), {20, 4, 500})));
    const Board board = Board::fromGrid(s.MazeGrid, s.GridWidth, s.GridHeight);
    std::atomic<bool> cancel{true};
    const LevelSolution hint =
        solvePosition(s.MazeGrid, s.GridWidth, s.GridHeight, board.column(board.man()),
                      board.row(board.man()), 60.0, cancel);
    EXPECT_LT(hint.seconds, 5.0);
}

} // namespace
} // namespace kelmo

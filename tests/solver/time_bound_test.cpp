// SPDX-License-Identifier: MIT
// Every solver entry point returns within its time bound plus a small margin, however many boxes
// the maze holds: an 80-box level once took twenty times its bound, computing on between looks at
// the clock.
// own
#include "level_generator.h"
#include "level_maze.h"
#include "level_text.h"
#include "solve_command.h"
#include "solver/level_solver.h"
#include "solver/solver.h"

// GoogleTest
#include <gtest/gtest.h>

// std
#include <atomic>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>

namespace kelmo {
namespace {

constexpr double Bound = 1.0;
// Generous for sanitizer builds; the fault was tens of seconds.
constexpr double Margin = 1.5;
// The most threads an entry point computes on at once: the find stage's four search orders. Each
// stops at the bound, so together they compute for at most this many bounds; one of them
// computing on for the margin beyond it shows as much as it did on the wall.
constexpr int MostThreads = 4;

std::string manyBoxes() {
    return levelText(generateLevel(makeRoom({24, 20, 80, 3}), {80, 80, 3000}));
}

// The processor time the work takes, every thread of the process together. It is measured
// instead of the time on the wall: on a busy machine the solver's threads get less of a core
// before their bound ends, never more, so a busy machine cannot fail the test, while a search
// that overruns its bound by computing on still does.
double processorSecondsOf(const std::function<void()>& work) {
    const auto now = [] {
        timespec t{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}

TEST(TimeBound, HoldsForEveryEntryPointOnEightyBoxes) {
    const std::string text = manyBoxes();
    GameState s;
    levelToMaze(parseLevels(text).at(0), s);
    const Board board = Board::fromGrid(s.MazeGrid, s.GridWidth, s.GridHeight);
    ASSERT_EQ(board.boxes().size(), 80u);

    // The fewest-steps search runs on the calling thread alone.
    SolveLimits fewest;
    fewest.seconds = Bound;
    EXPECT_LT(processorSecondsOf([&] { solve(board, fewest); }), Bound + Margin) << "fewest steps";

    const double manyThreads = MostThreads * Bound + Margin;
    LevelLimits twoStage;
    twoStage.seconds = Bound;
    EXPECT_LT(processorSecondsOf([&] { solveLevel(board, twoStage); }), manyThreads)
        << "two stages";

    std::atomic<bool> cancel{false};
    EXPECT_LT(processorSecondsOf([&] {
                  solvePosition(s.MazeGrid, s.GridWidth, s.GridHeight, board.column(board.man()),
                                board.row(board.man()), Bound, cancel);
              }),
              manyThreads)
        << "hint";

    const std::string path = ::testing::TempDir() + "kelmo-bound-eighty-boxes.txt";
    std::ofstream(path) << text;
    std::ostringstream out, err;
    EXPECT_LT(processorSecondsOf([&] { runSolve(path, ".", Bound, out, err); }), manyThreads)
        << "command";
    std::remove(path.c_str());
}

} // namespace
} // namespace kelmo

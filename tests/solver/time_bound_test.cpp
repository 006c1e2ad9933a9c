// SPDX-License-Identifier: MIT
// Every solver entry point returns within its time bound plus a small margin, however many boxes
// the maze holds: an 80-box level once took twenty times its bound.
// own
#include "level_generator.h"
#include "level_maze.h"
#include "solver/level_solver.h"
#include "level_text.h"
#include "solve_command.h"
#include "solver/solver.h"

// std
#include <gtest/gtest.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

namespace kelmo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double Bound = 1.0;
// Generous for sanitizer builds on a shared machine; the fault was tens of seconds.
constexpr double Margin = 1.5;

std::string manyBoxes() {
    return levelText(generateLevel(makeRoom({24, 20, 80, 3}), {80, 80, 3000}));
}

double secondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(TimeBound, HoldsForEveryEntryPointOnEightyBoxes) {
    const std::string text = manyBoxes();
    GameState s;
    levelToMaze(parseLevels(text).at(0), s);
    const Board board = Board::fromGrid(s.MazeGrid, s.GridWidth, s.GridHeight);
    ASSERT_EQ(board.boxes().size(), 80u);

    SolveLimits fewest;
    fewest.seconds = Bound;
    EXPECT_LT(secondsOf([&] { solve(board, fewest); }), Bound + Margin) << "fewest steps";

    LevelLimits twoStage;
    twoStage.seconds = Bound;
    EXPECT_LT(secondsOf([&] { solveLevel(board, twoStage); }), Bound + Margin) << "two stages";

    std::atomic<bool> cancel{false};
    EXPECT_LT(secondsOf([&] {
                  solvePosition(s.MazeGrid, s.GridWidth, s.GridHeight, board.column(board.man()),
                                board.row(board.man()), Bound, cancel);
              }),
              Bound + Margin)
        << "hint";

    char path[] = "/tmp/kelmo-bound-XXXXXX";
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    ::close(fd);
    std::ofstream(path) << text;
    std::ostringstream out, err;
    EXPECT_LT(secondsOf([&] { runSolve(path, ".", Bound, out, err); }), Bound + Margin)
        << "command";
    std::remove(path);
}

} // namespace
} // namespace kelmo

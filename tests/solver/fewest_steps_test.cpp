// SPDX-License-Identifier: MIT
// The fewest-steps search against the plain truth of small mazes: every position the man can
// reach, step by step, with its true fewest steps to the end found by searching backwards from
// the finished ones. Its lower bound never claims more than those steps, and never calls a
// position lost that can be finished; given the steps of a solution found elsewhere, it proves
// the same fewest steps, or that none is shorter.
// own
#include "maze_text.h"
#include "solver/level_solver.h"
#include "solver/solver.h"

// std
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace kelmo {
namespace {

// A position of a small maze: its rows without the man, and his cell in them.
struct Position {
    std::string cells; // '#' wall, ' ' floor, '.' place, '$' box, '*' box on a place
    int man = 0;
    bool operator<(const Position& o) const { return man != o.man ? man < o.man : cells < o.cells; }
};

class SmallMaze {
public:
    explicit SmallMaze(const std::string& text) {
        std::vector<std::string> rows;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            rows.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        for (const std::string& row : rows)
            width_ = std::max(width_, int(row.size()));
        Position start;
        for (const std::string& row : rows)
            for (int x = 0; x < width_; ++x) {
                char c = x < int(row.size()) ? row[std::size_t(x)] : ' ';
                if (c == '@' || c == '+') {
                    start.man = int(start.cells.size());
                    c = c == '@' ? ' ' : '.';
                }
                start.cells += c;
            }
        start_ = start;
        explore(start);
    }

    const Position& start() const { return start_; }

    // The fewest steps from each position reached to every box stored; -1 where none.
    const std::map<Position, int>& fewestSteps() const { return fewest_; }

    // The position in the level notation.
    std::string text(const Position& p) const {
        std::string out;
        for (int i = 0; i < int(p.cells.size()); ++i) {
            char c = p.cells[std::size_t(i)];
            if (i == p.man) c = c == '.' ? '+' : '@';
            out += c;
            if ((i + 1) % width_ == 0) out += '\n';
        }
        return out;
    }

private:
    static bool stored(const Position& p) { return p.cells.find('$') == std::string::npos; }
    static bool free(char c) { return c == ' ' || c == '.'; }
    static bool box(char c) { return c == '$' || c == '*'; }

    std::vector<Position> next(const Position& p) const {
        std::vector<Position> out;
        for (int step : {-1, 1, -width_, width_}) {
            const int to = p.man + step, beyond = to + step;
            if (to < 0 || to >= int(p.cells.size())) continue;
            Position n = p;
            n.man = to;
            const char at = p.cells[std::size_t(to)];
            if (box(at)) {
                if (beyond < 0 || beyond >= int(p.cells.size()) ||
                    !free(p.cells[std::size_t(beyond)]))
                    continue;
                n.cells[std::size_t(to)] = at == '*' ? '.' : ' ';
                n.cells[std::size_t(beyond)] = p.cells[std::size_t(beyond)] == '.' ? '*' : '$';
            } else if (!free(at)) {
                continue;
            }
            out.push_back(n);
        }
        return out;
    }

    // Every position reached from the start, then their steps to the end, backwards from the
    // stored ones along the moves reversed.
    void explore(const Position& start) {
        std::map<Position, std::vector<Position>> cameFrom;
        std::deque<Position> queue{start};
        fewest_[start] = -1;
        while (!queue.empty()) {
            const Position p = queue.front();
            queue.pop_front();
            for (const Position& n : next(p)) {
                cameFrom[n].push_back(p);
                if (fewest_.emplace(n, -1).second) queue.push_back(n);
            }
        }
        for (auto& [p, steps] : fewest_)
            if (stored(p)) steps = 0, queue.push_back(p);
        while (!queue.empty()) {
            const Position p = queue.front();
            queue.pop_front();
            for (const Position& before : cameFrom[p]) {
                int& steps = fewest_[before];
                if (steps < 0) steps = fewest_[p] + 1, queue.push_back(before);
            }
        }
    }

    int width_ = 0;
    Position start_;
    std::map<Position, int> fewest_;
};

Board boardOf(const std::string& text) {
    const GameState s = mazeOf(text);
    return Board::fromGrid(s.MazeGrid, s.GridWidth, s.GridHeight);
}

struct Maze {
    const char* name;
    const char* text;
};

void PrintTo(const Maze& m, std::ostream* out) {
    *out << m.name;
}

// Small enough to try every position, with room to walk round boxes and to lose them.
const Maze Mazes[] = {
    {"TwoBoxesRoundAPillar", "######\n#@ . #\n# $# #\n# $ .#\n#    #\n######\n"},
    {"BoxesToTurnRoundACorner", "#######\n#.  # #\n#.$$  #\n#  @  #\n#######\n"},
    {"ThreeInARow", "#######\n#. . .#\n# $$$ #\n#  @  #\n#######\n"},
    {"OnePlaceFilledAlready", "######\n#@ *.#\n# $  #\n##   #\n######\n"},
    {"MakeRoomFirst", " ####\n##  #\n#@$ ##\n#.*  #\n#  $.#\n######\n"},
};

class SmallMazes : public ::testing::TestWithParam<Maze> {};

TEST_P(SmallMazes, BoundNeverExceedsTheTrueStepsLeft) {
    const SmallMaze maze(GetParam().text);
    int solvable = 0;
    for (const auto& [position, steps] : maze.fewestSteps()) {
        const int bound = fewestStepsBound(boardOf(maze.text(position)));
        if (steps >= 0) {
            ++solvable;
            ASSERT_GE(bound, 0) << "called lost:\n" << maze.text(position) << steps;
            ASSERT_LE(bound, steps) << maze.text(position);
        }
    }
    EXPECT_GT(solvable, 1);
}

TEST_P(SmallMazes, SolveEveryPositionInItsTrueFewestSteps) {
    const SmallMaze maze(GetParam().text);
    for (const auto& [position, steps] : maze.fewestSteps()) {
        const Solution s = solve(boardOf(maze.text(position)));
        if (steps < 0) {
            ASSERT_EQ(s.outcome, SolveOutcome::NoSolution) << maze.text(position);
        } else {
            ASSERT_EQ(s.outcome, SolveOutcome::Solved) << maze.text(position);
            ASSERT_EQ(s.steps, steps) << maze.text(position) << s.moves;
        }
    }
}

TEST_P(SmallMazes, ProveTheTrueFewestStepsWithOrWithoutASolutionToBeat) {
    const SmallMaze maze(GetParam().text);
    const Board board = boardOf(GetParam().text);
    const int truth = maze.fewestSteps().at(maze.start());
    ASSERT_GT(truth, 0);

    const Solution alone = solve(board);
    ASSERT_EQ(alone.outcome, SolveOutcome::Solved);
    EXPECT_EQ(alone.steps, truth) << alone.moves;

    // A found solution longer than the fewest is beaten; one as short is proven.
    for (int found : {truth + 1, truth + 7, truth}) {
        const std::atomic<int> toBeat{found};
        SolveLimits limits;
        limits.stepsToBeat = &toBeat;
        const Solution s = solve(board, limits);
        if (found > truth) {
            ASSERT_EQ(s.outcome, SolveOutcome::Solved) << found;
            EXPECT_EQ(s.steps, truth) << s.moves;
        } else {
            ASSERT_EQ(s.outcome, SolveOutcome::NoneShorter);
            EXPECT_EQ(s.shorterThan, truth);
        }
    }

    LevelLimits limits;
    const LevelSolution both = solveLevel(board, limits);
    ASSERT_EQ(both.verdict, Verdict::Fewest);
    EXPECT_EQ(both.steps, truth) << both.moves;
}

INSTANTIATE_TEST_SUITE_P(EveryPosition, SmallMazes, ::testing::ValuesIn(Mazes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelmo

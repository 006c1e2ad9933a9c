// SPDX-License-Identifier: MIT
// The checks every shipped maze passes before the build writes it, the greedy player that
// measures how much planning a maze asks for, and the floor a solution leaves unused.
// own
#include "solver/board.h"
#include "floor_use.h"
#include "greedy_player.h"
#include "level_maze.h"
#include "level_text.h"
#include "shipped_mazes.h"

// std
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace kelmo {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own in which to write maze sources, then loads them by
// the same calls the build's checks rely on: shippedMazeSources picks the files, loadShippedMazes
// reads them, and shippedMazeProblem returns an empty text or the reason a maze cannot ship. The
// parameterised check derives from this fixture and feeds it one source per case. The greedy
// player and floor-use tests need no files and build their boards straight from level text.
class ShippedMazeSources : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::path(::testing::TempDir()) /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an interrupted earlier run may have left, which would otherwise be loaded as
        // further sources.
        fs::remove_all(folder_);
        // A parameterised test's name contains a slash, so the folder can be two levels deep and
        // its parent has to be made too.
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned; binary mode keeps the line ends as written.
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return (folder_ / name).string();
    }

    fs::path folder_;
};

TEST_F(ShippedMazeSources, NumberOnAcrossTheTierFilesInTheirOrder) {
    // The later tier is written first, so the numbering cannot come out right merely by following
    // the order of writing.
    write("2-later.txt", "; Third\n#####\n#@$.#\n#####\nSolution: R\n");
    write("1-first.txt", "; First\n#####\n#@$.#\n#####\nSolution: R\n\n"
                         "; Second\n#####\n#.$@#\n#####\nSolution: L\n");
    // Holds a well-formed maze under another extension; it must not add a fourth maze.
    write("notes.md", "; not a maze\n#####\n#@$.#\n#####\n");
    const auto mazes = loadShippedMazes(shippedMazeSources(folder_.string()));
    ASSERT_EQ(mazes.size(), 3u);
    const char* titles[] = {"First", "Second", "Third"};
    const char* tiers[] = {"first", "first", "later"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mazes[i].number, i + 1);
        EXPECT_EQ(mazes[i].title, titles[i]);
        EXPECT_EQ(mazes[i].tier, tiers[i]);
        EXPECT_EQ(shippedMazeProblem(mazes[i]), "") << mazes[i].name;
    }
    // The line is that of the maze's first wall row, not of its title: five lines of the first
    // maze, a blank and the title come before it.
    EXPECT_EQ(mazes[1].name, "1-first.txt line 8 \"Second\"");
}

struct ProblemCase {
    const char* name;
    std::string source;
    const char* problem; // how the problem starts; empty when the maze can ship
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const ProblemCase& c, std::ostream* out) {
    *out << c.name;
}

// Joins the temporary folder of the base fixture with a parameter, which TEST_P needs.
class ShippedMazeCheck : public ShippedMazeSources,
                         public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(ShippedMazeCheck, RefusesWhatCannotShip) {
    const ProblemCase& c = GetParam();
    const auto mazes = loadShippedMazes({write("1-tier.txt", c.source)});
    ASSERT_EQ(mazes.size(), 1u);
    const std::string problem = shippedMazeProblem(mazes[0]);
    // Only the start of the message is compared, so a case may leave out the rest of it.
    EXPECT_EQ(problem.substr(0, std::string(c.problem).size()), c.problem) << problem;
    // An empty prefix matches every message, so a maze that can ship needs this exact check.
    if (!*c.problem) {
        EXPECT_EQ(problem, "");
    }
}

// Each pair steps right and back left, so it adds two steps and leaves the man where he began.
std::string walkingToAndFro(int pairs) {
    std::string moves;
    for (int i = 0; i < pairs; ++i)
        moves += "rl";
    return moves;
}

// The wide maze has rows of 4 + 18 + 1 = 23 cells, one over the limit. The wrong solution claims a
// push with its capital R while the box is still two cells away. The overlong one walks 500 pairs,
// 1000 steps, before the winning rR, which makes 1002 steps against a limit that stops at 1000.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShippedMazeCheck,
    ::testing::Values(
        ProblemCase{"Ships", "; Fine\n######\n#@ $.#\n######\nSolution: rR\n", ""},
        ProblemCase{"StartsWithAStoredBox",
                    "; Fine\n#######\n#@* $.#\n#     #\n#######\nSolution: drruR\n", ""},
        ProblemCase{"Untitled", "######\n#@ $.#\n######\nSolution: rR\n", "it has no title"},
        ProblemCase{"Open", "; Open\n######\n#@ $. \n######\nSolution: rR\n", "it is not enclosed"},
        ProblemCase{"WiderThanTheBoard",
                    "; Wide\n" + std::string(23, '#') + "\n#@$." + std::string(18, ' ') + "#\n" +
                        std::string(23, '#') + "\nSolution: R\n",
                    "it is 23 × 3, larger than the board of 22 × 17"},
        ProblemCase{"EveryBoxStored", "; Done\n#####\n#@*.#\n#####\nSolution: r\n",
                    "it has no box to store"},
        ProblemCase{"PlaceMissing", "; Short\n######\n#@$$.#\n#    #\n######\nSolution: R\n",
                    "it has 2 boxes and 1 storage places"},
        ProblemCase{"NoSolution", "; Unsolved\n######\n#@ $.#\n######\n",
                    "it has no recorded solution"},
        ProblemCase{"WrongSolution", "; Wrong\n######\n#@ $.#\n######\nSolution: R\n",
                    "its solution does not win it: move 1 'R' pushes no box"},
        ProblemCase{"SolutionLongerThanAnyLimit",
                    "; Long\n######\n#@ $.#\n######\nSolution: " + walkingToAndFro(500) + "rR\n",
                    "its step limit 1000 is below its best solution of 1002 steps"}),
    [](const auto& info) { return std::string(info.param.name); });

Board boardOf(const char* level) {
    GameState s;
    levelToMaze(parseLevels(level).at(0), s);
    return Board::fromGrid(s.MazeGrid, s.GridWidth, s.GridHeight);
}

// Each box has its own row with a clear run of three pushes to its place, so neither can block the
// other, and the count of wins must equal the 20 passed in.
TEST(GreedyPlayer, WinsWhenEveryPushCanGoStraightHome) {
    EXPECT_EQ(greedyPlayerWins(boardOf("########\n"
                                       "#@ $  .#\n"
                                       "#  $  .#\n"
                                       "########\n"),
                               20),
              20);
}

TEST(FloorUse, CountsTheFloorNeitherManNorBoxEverEnters) {
    // A box's cell counts as used even if the box never moves: in the case behind a box the man
    // enters cell 2, the box rests on 3, and only 4 and 5 of the five cells are unused. In the
    // corridor the man stops on cell 5, and the sixth is used by the box alone.
    const struct {
        const char* name;
        const char* level;
        const char* moves;
        int floor, unused;
    } cases[] = {
        // The man walks to the box and pushes it home: all six cells used.
        {"corridor", "########\n#@ $  .#\n########\n", "rRRR", 6, 0},
        // The upper room is never entered; the spaces outside the walls are no floor.
        {"unused room", "   ####\n####  #\n#@ $ .#\n#######\n", "rRR", 7, 2},
        // Cells walked over twice count once; the last cell is never entered.
        {"there and back", "#######\n#@$ . #\n#######\n", "RRlr", 5, 1},
        // Floor behind a box and a pocket sealed by walls are floor all the same.
        {"behind a box", "#######\n#@ *  #\n#######\n", "r", 5, 2},
        {"sealed pocket", "#######\n#@$.# #\n#######\n", "R", 4, 1},
    };
    for (const auto& c : cases) {
        const FloorUse use = floorUse(boardOf(c.level), c.moves);
        EXPECT_EQ(use.floor, c.floor) << c.name;
        EXPECT_EQ(use.unused, c.unused) << c.name;
    }
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments;
    // 2 unused of 10 is 20 percent.
    EXPECT_EQ((FloorUse{10, 2}.unusedPercent()), 20);
}

} // namespace
} // namespace kelmo

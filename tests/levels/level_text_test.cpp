// SPDX-License-Identifier: MIT
// Reading the plain-text level notation: several levels per file, titles, comments, floors.
// own
#include "level_maze.h"
#include "level_text.h"

// std
#include <ostream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kelmo {
namespace {

using Rows = std::vector<std::string>;

// The first level ends its lines with \r\n and the second with \n, in the same text. The author
// line must not become a title, and the last comment must not become a level.
constexpr const char* Collection = "; A little collection\r\n"
                                   "Author: nobody in particular\r\n"
                                   "\r\n"
                                   "; Corridor\r\n"
                                   "#####\r\n"
                                   "#@$.#\r\n"
                                   "#####\r\n"
                                   "\r\n"
                                   "; Dashes\n"
                                   "--####\n"
                                   "###-.#\n"
                                   "#-@$_#\n"
                                   "######\n"
                                   "\n"
                                   "; comment without a level after it\n";

TEST(ParseLevels, SplitsATitledCollection) {
    const auto levels = parseLevels(Collection);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].title, "Corridor");
    EXPECT_EQ(levels[0].line, 5);
    EXPECT_EQ(levels[0].rows, (Rows{"#####", "#@$.#", "#####"}));
    EXPECT_EQ(levels[1].title, "Dashes");
    // Dashes and underscores have become spaces: "#-@$_#" is read as "# @$ #".
    EXPECT_EQ(levels[1].rows, (Rows{"  ####", "### .#", "# @$ #", "######"}));
}

// In the first text a title stands directly under the rows and names the level above it, though
// another level follows. In the second a blank line comes between, and the title names the level
// below. The lower-case "title:" shows that the key ignores case.
TEST(ParseLevels, TitleLinesFollowTheirLevelOrLeadIt) {
    const auto after = parseLevels("#####\n#@$.#\n#####\nTitle: First\n\n"
                                   "#####\n#.$@#\n#####\nTitle: Second\n");
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].title, "First");
    EXPECT_EQ(after[1].title, "Second");

    const auto before = parseLevels("Title: First\n#####\n#@$.#\n#####\n\n"
                                    "title: Second\n#####\n#.$@#\n#####\n");
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(before[0].title, "First");
    EXPECT_EQ(before[1].title, "Second");
}

// "RR" and the indented "R" below it join to "RRR". In the second level "not moves" ends the
// solution, so the "R" after it is not added to "L". In the third the comma spoils the whole line,
// and the leading "R" is not kept either. formatLevel writes the joined moves on one line.
TEST(ParseLevels, SolutionLinesBelongToTheLevelAboveAndMayContinue) {
    const auto levels = parseLevels("; One\n#######\n#@$  .#\n#######\nSolution: RR\n  R\n\n"
                                    "; Two\n#####\n#.$@#\n#####\nsolution: L\nnot moves\nR\n\n"
                                    "; Three\n#####\n#@$.#\n#####\nSolution: R, then rest\n");
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].solution, "RRR");
    EXPECT_EQ(levels[1].title, "Two");
    EXPECT_EQ(levels[1].solution, "L") << "a line of other text ends the solution";
    EXPECT_EQ(levels[2].solution, "") << "a solution holds nothing but move letters";
    EXPECT_EQ(formatLevel(levels[0]), "; One\n#######\n#@$  .#\n#######\nSolution: RRR\n");
}

TEST(FormatLevel, AnEmptyRowStaysARowOfItsLevel) {
    // Found by fuzzing: written one row a line, the empty row read as the end of the level; and
    // an empty last row, joined by "|", was not read back at all.
    const std::vector<std::vector<std::string>> cases = {
        {"", "#####", "#@$.#", "#####"},
        {"#####", "#@$.#", "#####", ""},
        {"#####", "#@$.#", "", "#####", "", ""},
    };
    for (const auto& rows : cases) {
        // Title and solution stay empty, so the text that formatLevel writes depends on the rows
        // alone.
        TextLevel level;
        level.rows = rows;
        const auto again = parseLevels(formatLevel(level));
        ASSERT_EQ(again.size(), 1u) << formatLevel(level);
        // The number of empty rows has to survive as well: the last case ends in two of them and
        // must come back with both.
        EXPECT_EQ(again[0].rows, level.rows) << formatLevel(level);
    }
}

// The members are plain pointers, so the strings behind them must outlive the tests; literals and
// the constant Wide do.
struct ProblemCase {
    const char* name;
    const char* level;
    const char* problemStart; // empty: the level is playable
};

void PrintTo(const ProblemCase& c, std::ostream* out) {
    *out << c.name;
}

class LevelProblem : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(LevelProblem, NamesWhyALevelCannotBeAMaze) {
    const auto levels = parseLevels(GetParam().level);
    ASSERT_EQ(levels.size(), 1u);
    const std::string problem = levelProblem(levels[0]);
    // Compares the start of the message, so a case can give "it has 2 men" and leave out the rest.
    EXPECT_EQ(problem.substr(0, std::string(GetParam().problemStart).size()),
              GetParam().problemStart)
        << problem;
    // An empty start matches any message, so a playable level needs this second check that there
    // is no problem at all.
    if (std::string(GetParam().problemStart).empty()) {
        EXPECT_EQ(problem, "");
    }
}

// One column over levelProblem's limit of 27: 4 cells, 23 floor cells and a closing wall make 28.
const std::string Wide =
    std::string(28, '#') + "\n#@$." + std::string(23, ' ') + "#\n" + std::string(28, '#') + "\n";

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelProblem,
    ::testing::Values(ProblemCase{"Playable", "#####\n#@$.#\n#####\n", ""},
                      ProblemCase{"TwoMen", "######\n#@$.@#\n######\n", "it has 2 men"},
                      ProblemCase{"NoMan", "#####\n# $.#\n#####\n", "it has 0 men"},
                      ProblemCase{"TooWide", Wide.c_str(), "it is 28 × 3, larger than 27 × 27"},
                      ProblemCase{"Open", "#####\n#@$. \n#####\n", "it is not enclosed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelMaze, CellsRoundTripThroughTheGrid) {
    // The members are filled by position, so this line depends on their order in TextLevel.
    const TextLevel level{"", 1, {"  #####", "###  .#", "#+$ *@#", "#######"}, {}};
    // Two men would not be playable, but the conversion itself keeps every cell.
    GameState s;
    levelToMaze(level, s);
    EXPECT_EQ(s.GridWidth, 7);
    EXPECT_EQ(s.GridHeight, 4);
    EXPECT_EQ(s.BoxCount, 1) << "a box on a storage place is already stored";
    // The grid is addressed by column, then row, both from 0: (1, 2) is the "+" in the third row.
    EXPECT_EQ(s.MazeGrid(1, 2), CellCode::ManOnGoal);
    EXPECT_EQ(s.MazeGrid(4, 2), CellCode::BoxOnGoal);
    // Floor outside the walls is kept as floor, which lets the indented first row come back
    // unchanged below.
    EXPECT_EQ(s.MazeGrid(0, 0), CellCode::Floor);
    EXPECT_EQ(mazeRows(s), level.rows) << s.MazeGrid.dump(s.GridWidth, s.GridHeight);
}

} // namespace
} // namespace kelmo

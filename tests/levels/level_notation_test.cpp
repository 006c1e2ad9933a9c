// SPDX-License-Identifier: MIT
// The notation as players write it: every form of a row, line ends, titles and comments, and the
// messages that name where a level goes wrong.
// own
#include "core/seeded_random.h"
#include "level_maze.h"
#include "level_text.h"

// std
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace kelmo {
namespace {

using Rows = std::vector<std::string>;

// One spelling of a level together with what the reader must report for it. The text has to hold
// exactly one level, because the test looks at levels[0] alone.
struct FormCase {
    const char* name;
    std::string text;
    Rows rows;         // of the one level the text holds
    const char* title; // its title
    // Counted from 1 over all lines of the text, so a title or comment line above the maze moves
    // it to 2 or further.
    int line;          // the line of its first row
    int tabLine;       // the line whose tabs became floor, or 0
};

// GoogleTest finds this overload through the namespace of its argument and then prints a case by
// its name instead of dumping its bytes.
void PrintTo(const FormCase& c, std::ostream* out) {
    *out << c.name;
}

const Rows Corridor{"#####", "#@$.#", "#####"};

class NotationForm : public ::testing::TestWithParam<FormCase> {};

// The size is asserted rather than expected, since indexing levels[0] of an empty result would be
// undefined. If a form leaves a stray character behind, strayProblem puts the reader's own
// complaint into the failure text.
TEST_P(NotationForm, ReadsTheSameMazeAsThePlainForm) {
    const FormCase& c = GetParam();
    const auto levels = parseLevels(c.text);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].rows, c.rows);
    EXPECT_EQ(levels[0].title, c.title);
    EXPECT_EQ(levels[0].line, c.line);
    EXPECT_EQ(levels[0].tabLine, c.tabLine);
    EXPECT_EQ(levels[0].strayLine, 0) << strayProblem(levels[0]);
}

// A count repeats the cell after it, and counts add up along a row: "#@2$3-#" gives 1 + 1 + 2 + 3
// + 1 = 8 cells. A tab fills up to the next multiple of eight, so "#\t#" becomes a wall, seven
// floor cells and a wall, while "##\t#" gets six floor cells. In TabInALaterRow the tab after
// "#@$.#" vanishes as trailing floor, yet its line is still the one reported. Leading floor stays,
// as in IndentedRows, and the rows of a ragged level keep their own lengths.
INSTANTIATE_TEST_SUITE_P(
    Forms, NotationForm,
    ::testing::Values(
        FormCase{"Plain", "#####\n#@$.#\n#####\n", Corridor, "", 1, 0},
        FormCase{"DashAndUnderscoreFloor",
                 "--###\n#@-$.#\n#_###\n",
                 {"  ###", "#@ $.#", "# ###"},
                 "",
                 1,
                 0},
        FormCase{"Counts", "5#\n#@$.#\n3#2#\n", Corridor, "", 1, 0},
        FormCase{"CountedFloorAndBoxes",
                 "8#\n#@2$3-#\n#2_2.3#\n8#\n",
                 {"########", "#@$$   #", "#  ..###", "########"},
                 "",
                 1,
                 0},
        FormCase{"CountsOfTenAndMore", "12#\n", {"############"}, "", 1, 0},
        FormCase{"BarBetweenRows", "5#|#@$.#|5#\n", Corridor, "", 1, 0},
        FormCase{"BarAtTheEnd", "#####|#@$.#|#####|\n", Corridor, "", 1, 0},
        FormCase{"WindowsLineEnds", "; Corridor\r\n#####\r\n#@$.#\r\n#####\r\n", Corridor,
                 "Corridor", 2, 0},
        FormCase{"OldMacLineEnds", "; Corridor\r#####\r#@$.#\r#####\r", Corridor, "Corridor", 2, 0},
        FormCase{"NoLastLineEnd", "#####\n#@$.#\n#####", Corridor, "", 1, 0},
        FormCase{"ByteOrderMark", "\xEF\xBB\xBF#####\n#@$.#\n#####\n", Corridor, "", 1, 0},
        FormCase{"ByteOrderMarkBeforeATitle", "\xEF\xBB\xBFTitle: Corridor\n#####\n#@$.#\n#####\n",
                 Corridor, "Corridor", 2, 0},
        FormCase{"TabsToColumnsOfEight", "\t###\n#\t#\n", {"        ###", "#       #"}, "", 1, 1},
        FormCase{
            "TabInALaterRow", "#####\n#@$.#\t\n##\t#\n", {"#####", "#@$.#", "##      #"}, "", 1, 2},
        FormCase{"SemicolonTitle", ";  Corridor \n#####\n#@$.#\n#####\n", Corridor, "Corridor", 2,
                 0},
        FormCase{"TitleLineAfter", "#####\n#@$.#\n#####\nTitle: Corridor\n", Corridor, "Corridor",
                 1, 0},
        FormCase{"CommentLinesAround",
                 "Author: somebody\nComment: an easy one\n\n#####\n#@$.#\n#####\nComment: done\n",
                 Corridor, "", 4, 0},
        FormCase{
            "Ragged", "####\n#@$.###\n#  #\n####\n", {"####", "#@$.###", "#  #", "####"}, "", 1, 0},
        FormCase{"TrailingFloorCut", "#####---\n#@$.#  \n#####__\n", Corridor, "", 1, 0},
        FormCase{
            "IndentedRows", "  ###\n  #@$.#\n  ###\n", {"  ###", "  #@$.#", "  ###"}, "", 1, 0},
        FormCase{"CommentThatStartsWithAWall", "# this maze is easy\n#####\n#@$.#\n#####\n",
                 Corridor, "", 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A level the reader cannot make a maze of, and the message an import gives for it.
struct FaultCase {
    const char* name;
    std::string text;
    // Compared as a whole, so a change of wording in importProblem has to be made here too. Empty
    // means that the level can be imported.
    std::string problem;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class NotationFault : public ::testing::TestWithParam<FaultCase> {};

// A bad character has to leave its level in one piece: the text must still give a single level,
// and the problem found in it must point to the place as it was typed.
TEST_P(NotationFault, NamesWhereTheLevelGoesWrong) {
    const auto levels = parseLevels(GetParam().text);
    ASSERT_EQ(levels.size(), 1u) << "a mistyped cell must not split or end its level";
    EXPECT_EQ(importProblem(levels[0]), GetParam().problem);
}

// One column over the limit of 22: the middle row is 4 cells, 18 floor cells and a closing wall,
// which makes 23 like the walls above and below.
const std::string TooWideForTheBoard =
    std::string(23, '#') + "\n#@$." + std::string(18, ' ') + "#\n" + std::string(23, '#') + "\n";
// Builds a maze 3 cells wide and 18 rows high, one row over the limit of 17, with one man, one box
// and one storage place so that its height is what is wrong.
std::string tooHighForTheBoard() {
    std::string text = "###\n#@#\n#$#\n#.#\n";
    // Four rows are there already, so counting from 4 to 16 adds 13 and the closing wall makes 18.
    for (int row = 4; row < 17; ++row)
        text += "# #\n";
    return text + "###\n";
}

// Columns count characters of the line as typed, not cells of the maze: in "3#|#@2$x..#" the
// digits and the bar count too, which puts "x" at column 8. A character of several bytes counts
// once and is quoted whole. With two unknown characters the first is named. The size is given as
// width × height, and the nouns follow their numbers, as in "1 storage place for 2 boxes".
INSTANTIATE_TEST_SUITE_P(
    Faults, NotationFault,
    ::testing::Values(
        FaultCase{"Playable", "#####\n#@$.#\n#####\n", ""},
        FaultCase{"UnknownCharacter", "#####\n#@$X.#\n#####\n",
                  "line 2, column 4: \"X\" is not a maze character"},
        FaultCase{"UnknownCharacterAfterCounts", "; t\n3#|#@2$x..#\n5#\n",
                  "line 2, column 8: \"x\" is not a maze character"},
        FaultCase{"MultibyteCharacterCountsOnce", "######\n#@é$.#\n######\n",
                  "line 2, column 3: \"é\" is not a maze character"},
        FaultCase{"FirstOfTwoUnknown", "#########\n#@$.    #\n###?#!###\n",
                  "line 3, column 4: \"?\" is not a maze character"},
        FaultCase{"NoMan", "#####\n# $.#\n#####\n", "it has 0 men, a maze needs exactly one"},
        FaultCase{"TwoMen", "######\n#@$.@#\n######\n", "it has 2 men, a maze needs exactly one"},
        FaultCase{"TooWideForTheBoard", TooWideForTheBoard,
                  "it is 23 × 3, larger than the board's 22 × 17"},
        FaultCase{"TooHighForTheBoard", tooHighForTheBoard(),
                  "it is 3 × 18, larger than the board's 22 × 17"},
        FaultCase{"NoBox", "####\n#@.#\n####\n", "it has no boxes"},
        FaultCase{"TooFewPlaces", "######\n#@$$.#\n######\n", "it has 1 storage place for 2 boxes"},
        FaultCase{"NoPlaceForTheBox", "#####\n#@$ #\n#####\n", "it has 0 storage places for 1 box"},
        FaultCase{"TwoPlacesForThreeBoxes", "########\n#@$$$..#\n########\n",
                  "it has 2 storage places for 3 boxes"},
        FaultCase{"Open", "#####\n#@$. \n#####\n",
                  "it is not enclosed by walls: the man can walk off it"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NotationText, TheFirstLineThatIsNoLevelIsNamed) {
    ForeignLine foreign;
    EXPECT_TRUE(parseLevels("\r\n  \nhello, have a look\n@ me\n", &foreign).empty());
    EXPECT_EQ(foreign.line, 3);
    EXPECT_EQ(foreign.text, "hello, have a look");

    EXPECT_TRUE(parseLevels("12345\n", &foreign).empty()) << "a number is no row";
    EXPECT_EQ(foreign.line, 1);

    // The quote stops after 60 characters and an ellipsis marks the cut.
    const std::string longLine(200, 'x');
    parseLevels(longLine, &foreign);
    EXPECT_EQ(foreign.text, std::string(60, 'x') + "…") << "a message quotes a line's start";

    EXPECT_EQ(parseLevels("", &foreign).size(), 0u);
    EXPECT_EQ(foreign.line, 0) << "an empty text has no foreign line";
}

TEST(NotationText, HugeCountsAndRowsAreCutAtTheLevelsBound) {
    // The count has twenty nines, more than a 64-bit integer holds, so it has to be limited while
    // its digits are read and must not wrap round to a small number.
    const auto levels = parseLevels("99999999999999999999#\n");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].rows[0].size(), LevelReader::MaxRowCells);
    EXPECT_NE(importProblem(levels[0]), "");

    // 40 KB of "99999#|" once stood for gigabytes of rows.
    std::string line;
    // One line is 800 × 7 = 5,600 characters, and eight of them ask for 6,400 rows of 99,999
    // cells.
    for (int row = 0; row < 800; ++row)
        line += "99999#|";
    std::string rowsOfCounts;
    for (int lines = 0; lines < 8; ++lines)
        rowsOfCounts += line + "\n";
    const auto big = parseLevels(rowsOfCounts);
    ASSERT_EQ(big.size(), 1u);
    // Surplus rows are dropped; they do not start a second level, as the size of 1 above shows.
    EXPECT_EQ(big[0].rows.size(), LevelReader::MaxLevelRows);
    for (const std::string& row : big[0].rows)
        ASSERT_LE(row.size(), LevelReader::MaxRowCells);
    EXPECT_NE(importProblem(big[0]), "") << "still too large for the board";
}

TEST(NotationText, TabsGiveANoteNamingTheirLine) {
    const auto levels = parseLevels("; Tabbed\n#####\n#@$.#\n#\t#\n");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(tabNote(levels[0]),
              "the tabs of line 4 were read as floor up to the next column of eight");
}

// Random texts of the notation's characters, mistakes and line ends: the reader never reads or
// writes outside what it holds (the sanitizers watch), and every level it gives either converts
// to a grid within the board or says why not.
TEST(NotationText, RandomTextsAreReadSafely) {
    // Characters are drawn byte by byte, so the multibyte sequences at the end mostly turn up
    // broken or out of place.
    constexpr std::string_view Alphabet = "#@+$*. -_|0123456789\t\r\n;:Tx\xC3\xA9\xEF\xBB\xBF";
    // The seed is fixed and the expectations print their text, so a failing round can be run
    // again.
    SeededRandom random(30);
    for (int round = 0; round < 400; ++round) {
        std::string text;
        const int length = random.below(300);
        for (int i = 0; i < length; ++i)
            text += Alphabet[static_cast<std::size_t>(random.below(int(Alphabet.size())))];
        for (const TextLevel& level : parseLevels(text)) {
            // A level with a stated problem has kept the promise already; levelToMaze is called
            // for accepted levels alone.
            if (!importProblem(level).empty()) continue;
            GameState s;
            levelToMaze(level, s);
            EXPECT_LE(s.GridWidth, BoardColumns) << text;
            EXPECT_LE(s.GridHeight, BoardRows) << text;
            // The man may stand on plain floor or on a storage place, two different cell codes, so
            // the two counts are added.
            EXPECT_EQ(s.MazeGrid.count(s.GridWidth, s.GridHeight, CellCode::Man) +
                          s.MazeGrid.count(s.GridWidth, s.GridHeight, CellCode::ManOnGoal),
                      1)
                << text;
        }
    }
}

} // namespace
} // namespace kelmo

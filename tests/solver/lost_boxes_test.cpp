// SPDX-License-Identifier: MIT
// What the board tells without a search: each small maze is drawn back with its dead floor as '-'
// and its lost boxes as 'X', so that a failure shows the whole maze as the test saw it.
// own
#include "solver/lost_boxes.h"
#include "maze_text.h"

// std
#include <gtest/gtest.h>
#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>

namespace kelmo {
namespace {

struct Case {
    const char* name;
    const char* level;
    const char* expected; // '-' dead floor (under the man too), 'X' a lost box
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

std::string drawn(LostBoxes& lost, const GameState& s) {
    const std::vector<GridSpot> boxes = lost.lostIn(s.MazeGrid);
    std::string text;
    for (int row = 0; row < s.GridHeight; ++row) {
        for (int column = 0; column < s.GridWidth; ++column) {
            const std::int32_t code = s.MazeGrid(column, row);
            const bool isLost =
                std::find(boxes.begin(), boxes.end(), GridSpot{column, row}) != boxes.end();
            if (isLost)
                text += 'X';
            else if (lost.isDeadCell(column, row) && !holdsBox(code))
                text += '-';
            else
                text += holdsMan(code) ? (onStoragePlace(code) ? '.' : ' ') : cellCharacter(code);
        }
        text += '\n';
    }
    return text;
}

// The lost-box test as the game makes it: from the maze and where the man stands.
LostBoxes lostBoxesOf(const GameState& s) {
    for (int row = 0; row < s.GridHeight; ++row)
        for (int column = 0; column < s.GridWidth; ++column)
            if (holdsMan(s.MazeGrid(column, row)))
                return LostBoxes(s.MazeGrid, s.GridWidth, s.GridHeight, column, row);
    throw std::invalid_argument("no man in the maze");
}

class LostBoxesOf : public ::testing::TestWithParam<Case> {};

TEST_P(LostBoxesOf, SmallMaze) {
    const Case& c = GetParam();
    const GameState s = mazeOf(c.level);
    LostBoxes lost = lostBoxesOf(s);
    EXPECT_EQ(drawn(lost, s), c.expected) << c.level;
    // The one-box question agrees with the whole board's answer.
    const std::vector<GridSpot> boxes = lost.lostIn(s.MazeGrid);
    for (int row = 0; row < s.GridHeight; ++row)
        for (int column = 0; column < s.GridWidth; ++column)
            EXPECT_EQ(lost.isLost(s.MazeGrid, column, row),
                      std::find(boxes.begin(), boxes.end(), GridSpot{column, row}) != boxes.end())
                << column << ", " << row << "\n"
                << c.level;
}

INSTANTIATE_TEST_SUITE_P(
    HandWritten, LostBoxesOf,
    ::testing::Values(
        // Pushed into a corner with no storage place: the box and the floor round it are dead.
        Case{"Corner", "#####\n#$ .#\n# @ #\n#####\n", "#####\n#X .#\n#---#\n#####\n"},
        // Two abreast against a wall hold each other, though a place lies along that wall.
        Case{"TwoAbreast", "#######\n#. $$.#\n#     #\n#  @  #\n#######\n",
             "#######\n#. XX.#\n#     #\n#-----#\n#######\n"},
        // The same pair with one box stored is lost all the same, the stored box with it.
        Case{"TwoAbreastOneStored", "#######\n#. *$ #\n#     #\n#  @  #\n#######\n",
             "#######\n#. XX-#\n#    -#\n#-----#\n#######\n"},
        // Frozen, but on their places: the maze is won, not lost.
        Case{"FrozenOnPlaces", "#######\n#  ** #\n#     #\n#  @  #\n#######\n",
             "#######\n#- **-#\n#-   -#\n#-----#\n#######\n"},
        // Four boxes in a square hold each other in the middle of the room.
        Case{"SquareOfFour", "########\n#      #\n# $$ ..#\n# $$ ..#\n#   @  #\n########\n",
             "########\n#------#\n#-XX ..#\n#-XX ..#\n#------#\n########\n"},
        // With one box gone from the square, the rest can move again.
        Case{"SquareWithAGap", "########\n#      #\n# $$ ..#\n# $  ..#\n#   @  #\n########\n",
             "########\n#------#\n#-$$ ..#\n#-$  ..#\n#------#\n########\n"},
        // Walls on both sides, but the push up stores it.
        Case{"BetweenTwoWalls", "#######\n#  .  #\n###$###\n#  @  #\n#######\n",
             "#######\n#- . -#\n###$###\n#-----#\n#######\n"},
        // Against a wall with a box beside it, yet both still slide along.
        Case{"WallAndNeighbour", "######\n#.  .#\n#$$  #\n#   @#\n######\n",
             "######\n#.  .#\n#$$  #\n#----#\n######\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LostBoxes, AskedOffTheMazeAnswersNo) {
    const GameState s = mazeOf("#####\n#$ .#\n# @ #\n#####\n");
    LostBoxes lost = lostBoxesOf(s);
    for (auto [column, row] : {std::pair{-2, 0}, {0, -1}, {5, 1}, {1, 4}, {26, 26}}) {
        EXPECT_FALSE(lost.isDeadCell(column, row)) << column << ", " << row;
        EXPECT_FALSE(lost.isLost(s.MazeGrid, column, row)) << column << ", " << row;
    }
}

TEST(LostBoxes, RefusesAManOffTheFloor) {
    const GameState s = mazeOf("#####\n#$ .#\n# @ #\n#####\n");
    EXPECT_THROW(LostBoxes(s.MazeGrid, s.GridWidth, s.GridHeight, 1, 1), std::invalid_argument);
    EXPECT_THROW(LostBoxes(s.MazeGrid, s.GridWidth, s.GridHeight, 0, 0), std::invalid_argument);
}

} // namespace
} // namespace kelmo

// SPDX-License-Identifier: MIT
// The checks before a maze is saved: each fault found with the cell it is about, several at once,
// and good mazes (open ones and boxes already stored among them) passing.

// own
#include "core/notation_grid.h"
#include "editor/maze_checks.h"

// GoogleTest
#include <gtest/gtest.h>

// std
#include <ostream>
#include <string>
#include <vector>

namespace kelmo {

void PrintTo(const MazeProblem& p, std::ostream* out) {
    *out << "fault " << static_cast<int>(p.fault);
    if (p.cell) *out << " at (" << p.cell->column << ", " << p.cell->row << ")";
    if (p.fault == MazeFault::PlacesUnlikeBoxes)
        *out << " boxes " << p.boxes << " places " << p.places;
}

namespace {

struct CheckCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<MazeProblem> expected;
};

void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

class MazeChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(MazeChecks, FindEachFaultAndItsCell) {
    const CheckCase& c = GetParam();
    const CellGrid grid = gridFromNotation(c.rows);
    const int width = static_cast<int>(c.rows.front().size());
    const int height = static_cast<int>(c.rows.size());
    EXPECT_EQ(checkMaze(grid, width, height), c.expected) << grid.dump(width, height);
}

using F = MazeFault;

INSTANTIATE_TEST_SUITE_P(
    Table, MazeChecks,
    ::testing::Values(
        CheckCase{"GoodMaze", {"#######", "#@ $ .#", "# .$  #", "#######"}, {}},
        CheckCase{"StoredBoxesAndTheManOnAPlace", {"######", "#+*$ #", "######"}, {}},
        // The grid's edge bounds the man as walls do.
        CheckCase{"OpenMaze", {"##    ", "      ", "  @$. "}, {}},
        CheckCase{"NoMan", {"#####", "# $.#", "#####"}, {{F::NoMan, std::nullopt}}},
        CheckCase{"TwoMen", {"#######", "#@$. @#", "#######"}, {{F::SeveralMen, CheckCell{5, 1}}}},
        CheckCase{"ThreeMenOneOnAPlace",
                  {"#######", "#@$.@+#", "#  $  #", "#######"},
                  {{F::SeveralMen, CheckCell{4, 1}}, {F::SeveralMen, CheckCell{5, 1}}}},
        CheckCase{"NoBox",
                  {"#####", "#@ .#", "#####"},
                  {{F::NoBox, std::nullopt}, {F::PlacesUnlikeBoxes, std::nullopt, 0, 1}}},
        CheckCase{"MoreBoxesThanPlaces",
                  {"#######", "#@$$. #", "#######"},
                  {{F::PlacesUnlikeBoxes, std::nullopt, 2, 1}}},
        CheckCase{
            "NoPlace", {"#####", "#@$ #", "#####"}, {{F::PlacesUnlikeBoxes, std::nullopt, 1, 0}}},
        CheckCase{"BoxBehindAWall",
                  {"########", "#@ .# $#", "#  .#  #", "#  $####", "########"},
                  {{F::BoxOutOfReach, CheckCell{6, 1}}}},
        CheckCase{"PlaceInAClosedRoom",
                  {"#######", "#@$$#.#", "#  .###", "#######"},
                  {{F::PlaceOutOfReach, CheckCell{5, 1}}}},
        // Boxes do not stop the man: he can push them aside.
        CheckCase{"BoxesInTheWay", {"#######", "#@$$..#", "#######"}, {}},
        CheckCase{
            "EmptyGrid", {"    ", "    "}, {{F::NoMan, std::nullopt}, {F::NoBox, std::nullopt}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MazeChecks, LookOnlyAtTheGridInUse) {
    // A second man and a box beyond the width in use are leftovers of a larger maze.
    const CellGrid grid = gridFromNotation({"#####  @$", "#@$.#", "#####"});
    EXPECT_TRUE(checkMaze(grid, 5, 3).empty());
    const std::vector<MazeProblem> wider = {{MazeFault::SeveralMen, CheckCell{7, 0}},
                                            {MazeFault::PlacesUnlikeBoxes, std::nullopt, 2, 1},
                                            {MazeFault::BoxOutOfReach, CheckCell{8, 0}}};
    EXPECT_EQ(checkMaze(grid, 9, 3), wider);
    EXPECT_EQ(checkMaze(grid, 0, 0).size(), 2u) << "an empty grid: no man, no box";
    EXPECT_EQ(checkMaze(grid, 40, 40).size(), checkMaze(grid, 27, 27).size()) << "clipped";
}

} // namespace
} // namespace kelmo

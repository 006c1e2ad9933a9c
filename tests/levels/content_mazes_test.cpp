// SPDX-License-Identifier: MIT
// The twelve shipped mazes as the build writes them into the play folder template.
// own
#include "core/game_state.h"
#include "files/record_files.h"
#include "solver.h"
#include "step_limit.h"

// std
#include <gtest/gtest.h>
#include <string>

namespace kelmo {
namespace {

// Reads the settings and maze files from the play folder template and checks that they can be
// played. The parameterised test takes one maze number at a time, checks its contents by counting,
// then solves it and compares the stored step limit with the solver's result. The last test pins
// down the limit rule itself, on which that comparison rests.
const std::string DataFolder = std::string(KELMO_PLAY_TEMPLATE) + "/data";

TEST(ContentMazes, SettingsCountTwelveMazesStartingAtTheFirst) {
    GameState s;
    readSettingsRecord(DataFolder + "/S.txt", s);
    EXPECT_EQ(s.MazeCount, 12);
    EXPECT_EQ(s.MazeNo, 1);
}

class ShippedMaze : public ::testing::TestWithParam<int> {};

TEST_P(ShippedMaze, IsWellFormedAndSolvableWithinItsLimit) {
    const int number = GetParam();
    GameState s;
    readMazeRecord(DataFolder + "/M" + std::to_string(number) + ".mzf", s);
    const std::string picture = s.MazeGrid.dump(s.GridWidth, s.GridHeight);
    EXPECT_EQ(s.MazeLeadValue, 0);
    EXPECT_EQ(s.MazeNo, number);
    EXPECT_LE(s.GridWidth, 22);
    EXPECT_LE(s.GridHeight, 17);

    int men = 0, boxes = 0, places = 0;
    for (int x = 0; x < s.GridWidth; ++x)
        for (int y = 0; y < s.GridHeight; ++y) {
            const std::int32_t code = s.MazeGrid(x, y);
            men += holdsMan(code);
            boxes += holdsBox(code);
            // A place counts even with a box or the man on it; otherwise a maze that starts that
            // way would seem to have too few places for its boxes.
            places += code == Goal || code == BoxOnGoal || code == ManOnGoal;
        }
    EXPECT_EQ(men, 1) << picture;
    EXPECT_GE(s.BoxCount, 1) << picture;
    EXPECT_EQ(boxes, places) << picture;

    const Solution solution = solve(Board::fromGrid(s.MazeGrid, s.GridWidth, s.GridHeight));
    // Stops here if unsolved, since the step count below means something only for a solution.
    ASSERT_EQ(solution.outcome, SolveOutcome::Solved) << picture;
    EXPECT_LE(solution.steps, s.StepLimit) << picture;
    EXPECT_EQ(s.StepLimit, stepLimitFor(solution.steps));
}

// The end of Range is not included, so this runs mazes 1 to 12.
INSTANTIATE_TEST_SUITE_P(Template, ShippedMaze, ::testing::Range(1, 13));

TEST(StepLimit, FollowsTheRule) {
    struct Row {
        int steps, limit;
    };
    // The rows fit 1.2 times the steps, rounded up to a full ten and kept within 100 and 1000: 83
    // gives 99.6 and so 100, 84 gives 100.8 and so 110, and 900 gives 1080, which is cut to 1000.
    for (const Row r : {Row{0, 100}, Row{23, 100}, Row{83, 100}, Row{84, 110}, Row{100, 120},
                        Row{101, 130}, Row{500, 600}, Row{830, 1000}, Row{900, 1000}})
        EXPECT_EQ(stepLimitFor(r.steps), r.limit) << r.steps << " steps";
}

} // namespace
} // namespace kelmo

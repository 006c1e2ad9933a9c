// SPDX-License-Identifier: MIT
// The shipped mazes as the build writes them into the play folder template, each won by the
// solution its source records, played through the game's move rule.
// own
#include "core/game_state.h"
#include "files/record_files.h"
#include "shipped_mazes.h"
#include "core/solution_replay.h"
#include "step_limit.h"

// std
#include <gtest/gtest.h>
#include <string>

namespace kelmo {
namespace {

// Compares what the build wrote into the play folder template with the maze sources it came from.
// One test reads the settings record; a second runs once for each maze number, reads that maze's
// record, compares its grid with the source's and replays the source's solution on it. The sources
// are loaded once and shared, and maze n is found at index n - 1. The step limit rule is also
// tested alone, on a table of values.
const std::string DataFolder = std::string(KELMO_PLAY_TEMPLATE) + "/data";
const std::string SourceFolder = std::string(KELMO_SOURCE_DIR) + "/content/mazes";
// The parameter range below needs this number when the tests are registered, before any source is
// read; the settings test checks that the sources agree with it.
constexpr int ShippedCount = 60;

const std::vector<ShippedMaze>& shipped() {
    // Loaded on the first call and kept, so the sixty parameter tests do not read the sources
    // again.
    static const std::vector<ShippedMaze> mazes =
        loadShippedMazes(shippedMazeSources(SourceFolder));
    return mazes;
}

TEST(ContentMazes, SettingsCountEveryMazeStartingAtTheFirst) {
    ASSERT_EQ(int(shipped().size()), ShippedCount);
    GameState s;
    readSettingsRecord(DataFolder + "/S.txt", s);
    EXPECT_EQ(s.MazeCount, ShippedCount);
    EXPECT_EQ(s.MazeNo, 1);
}

class ShippedMazeFile : public ::testing::TestWithParam<int> {};

TEST_P(ShippedMazeFile, IsItsSourceWonByItsSolutionWithinItsLimit) {
    const int number = GetParam();
    // Must stop the test, since the next line indexes the vector without a check.
    ASSERT_LE(number, int(shipped().size()));
    const ShippedMaze& source = shipped()[number - 1];
    GameState s;
    readMazeRecord(DataFolder + "/M" + std::to_string(number) + ".mzf", s);
    const std::string picture = s.MazeGrid.dump(s.GridWidth, s.GridHeight);
    EXPECT_EQ(s.MazeLeadValue, 0);
    EXPECT_EQ(s.MazeNo, number);
    EXPECT_LE(s.GridWidth, 22);
    EXPECT_LE(s.GridHeight, 17);
    EXPECT_EQ(picture, source.maze.MazeGrid.dump(source.maze.GridWidth, source.maze.GridHeight))
        << source.name;

    int men = 0, boxes = 0, places = 0;
    for (int x = 0; x < s.GridWidth; ++x)
        for (int y = 0; y < s.GridHeight; ++y) {
            const std::int32_t code = s.MazeGrid(x, y);
            men += holdsMan(code);
            boxes += holdsBox(code);
            // Goal, BoxOnGoal and ManOnGoal are all storage places; a stored box therefore adds to
            // both totals, and boxes and places must come out equal.
            places += code == Goal || code == BoxOnGoal || code == ManOnGoal;
        }
    EXPECT_EQ(men, 1) << picture;
    EXPECT_GE(s.BoxCount, 1) << picture;
    EXPECT_EQ(boxes, places) << picture;

    const SolutionCheck replay = replaySolution(s, source.solution);
    EXPECT_EQ(replay.problem, "") << source.name << "\n" << picture;
    // Not implied by the next check: the limit is capped at 1000, so a longer solution would
    // exceed it.
    EXPECT_LE(replay.steps, s.StepLimit) << picture;
    EXPECT_EQ(s.StepLimit, stepLimitFor(replay.steps));
}

// Range leaves out its end, hence the + 1 to reach the last maze.
INSTANTIATE_TEST_SUITE_P(Template, ShippedMazeFile, ::testing::Range(1, ShippedCount + 1));

TEST(StepLimit, IsHalfAgainTheBestStepsRoundedUpToTenWithinTheControlsRange) {
    struct Row {
        int steps, limit;
    };
    // 67 steps give 100.5, rounded up to 110, while 66 give 99 and so 100. 29 steps would give 50
    // and are raised to the minimum of 100; 667 would give 1010 and are held at 1000.
    for (const Row r : {Row{0, 100}, Row{29, 100}, Row{66, 100}, Row{67, 110}, Row{100, 150},
                        Row{101, 160}, Row{120, 180}, Row{121, 190}, Row{400, 600}, Row{660, 990},
                        Row{666, 1000}, Row{667, 1000}, Row{1000, 1000}, Row{1001, 1000}})
        EXPECT_EQ(stepLimitFor(r.steps), r.limit) << r.steps << " steps";
}

} // namespace
} // namespace kelmo

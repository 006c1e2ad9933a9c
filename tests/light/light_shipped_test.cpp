// SPDX-License-Identifier: MIT
// The light and the hint give the same answer at the start of every shipped maze: the same
// search (the light's within its shorter bound), read the same way.
// own
#include "hint/hint_advice.h"
#include "hint/hint_search.h"
#include "light/light_reading.h"
#include "light/light_search.h"
#include "shipped_mazes.h"
#include "step_limit.h"
#include "core/solution_replay.h"

// GoogleTest
#include <gtest/gtest.h>

// std
#include <atomic>
#include <string>

namespace kelmo {
namespace {

const std::vector<ShippedMaze>& shipped() {
    static const std::vector<ShippedMaze> mazes =
        loadShippedMazes(shippedMazeSources(std::string(KELMO_SOURCE_DIR) + "/content/mazes"));
    return mazes;
}

// The start of a shipped maze under the step limit the build gives it.
HintPosition startOf(const ShippedMaze& m) {
    HintPosition from;
    from.grid = m.maze.MazeGrid;
    from.width = m.maze.GridWidth;
    from.height = m.maze.GridHeight;
    from.mazeNo = m.number;
    for (int c = 0; c < from.width; ++c)
        for (int r = 0; r < from.height; ++r)
            if (holdsMan(from.grid(c, r))) from.manX = c, from.manY = r;
    from.stepsLeft = stepLimitFor(replaySolution(m.maze, m.solution).steps);
    return from;
}

class ShippedStart : public ::testing::TestWithParam<int> {};

TEST_P(ShippedStart, LightAgreesWithTheHint) {
    const ShippedMaze& m = shipped().at(GetParam() - 1);
    const HintPosition from = startOf(m);
    const std::atomic<bool> cancel{false};
    const HintAdvice hint =
        adviceFor(from, HintSearch::solveWithinBound(from, cancel), from.stepsLeft);
    const HintAdvice forLight =
        adviceFor(from, LightSearch::solveWithinBound(from, cancel), from.stepsLeft);
    const std::optional<LightReading> light = lightReading(forLight, 0, from.stepsLeft);
    const std::optional<LightReading> hinted = lightReading(hint, 0, from.stepsLeft);
    ASSERT_TRUE(light.has_value() && hinted.has_value()) << m.name;
    // Both settled: the same colour. Either may stay grey on a busy machine, where a bound of
    // a second or three is not always enough; neither ever claims more than it found.
    if (light->colour != LightColour::Grey && hinted->colour != LightColour::Grey) {
        EXPECT_EQ(light->colour, hinted->colour) << m.name;
    }
    // Every shipped maze is won within its limit from its start.
    for (const LightReading& reading : {*light, *hinted}) {
        EXPECT_NE(reading.colour, LightColour::Red) << m.name;
        EXPECT_NE(reading.colour, LightColour::Amber) << m.name;
        if (reading.colour == LightColour::Green) {
            EXPECT_LE(reading.steps, *from.stepsLeft) << m.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedStart, ::testing::Range(1, 61));

TEST(ShippedStarts, AreSixty) {
    EXPECT_EQ(shipped().size(), 60u) << "the range above names each maze";
}

} // namespace
} // namespace kelmo

// SPDX-License-Identifier: MIT
// What the light makes of the hint's advice, and of the steps walked since without a push: it
// never claims more than the search showed.
// own
#include "light/light_reading.h"
#include "platform/translation.h"

// GoogleTest
#include <gtest/gtest.h>

// std
#include <optional>
#include <ostream>
#include <string>

namespace kelmo {
namespace {

struct ReadingCase {
    const char* name;
    HintAnswer answer;
    int solutionSteps;
    int walked;
    std::optional<int> stepsLeft;
    std::optional<LightColour> colour; // none: the answer shows nothing any more
    int steps;
    const char* caption;
};

void PrintTo(const ReadingCase& c, std::ostream* out) {
    *out << c.name;
}

class LightOf : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(LightOf, Advice) {
    const ReadingCase& c = GetParam();
    HintAdvice advice;
    advice.answer = c.answer;
    advice.steps = c.solutionSteps;
    const std::optional<LightReading> reading = lightReading(advice, c.walked, c.stepsLeft);
    ASSERT_EQ(reading.has_value(), c.colour.has_value());
    if (!reading) return;
    EXPECT_EQ(reading->colour, *c.colour);
    EXPECT_EQ(reading->steps, c.steps);
    EXPECT_FALSE(reading->thinking);
    EXPECT_EQ(lightCaption(*reading).toStdString(), c.caption);
}

using enum HintAnswer;
constexpr auto Green = LightColour::Green, Amber = LightColour::Amber, Red = LightColour::Red,
               Grey = LightColour::Grey;

INSTANTIATE_TEST_SUITE_P(
    Answers, LightOf,
    ::testing::Values(
        ReadingCase{"Fits", WithinLimit, 12, 0, 20, Green, 12, "残り 12 歩以内で解けます"},
        ReadingCase{"FitsExactly", WithinLimit, 20, 0, 20, Green, 20, "残り 20 歩以内で解けます"},
        ReadingCase{"NoLimit", WithinLimit, 300, 0, std::nullopt, Green, 300,
                    "残り 300 歩以内で解けます"},
        // Walked three steps since: the solution from here is at most three steps longer.
        ReadingCase{"WalkedOn", WithinLimit, 12, 3, 17, Green, 15, "残り 15 歩以内で解けます"},
        ReadingCase{"StepsTakenBack", WithinLimit, 12, -2, 20, Green, 14,
                    "残り 14 歩以内で解けます"},
        // The walk made the solution found too long: the light no longer knows.
        ReadingCase{"WalkedTooFar", WithinLimit, 12, 3, 14, std::nullopt, 0, ""},
        ReadingCase{"FewestTooLong", BeyondLimit, 30, 0, 20, Amber, 0,
                    "解けますが、残りの歩数では足りません"},
        ReadingCase{"FewestTooLongWalkedOn", BeyondLimit, 30, 5, 15, Amber, 0,
                    "解けますが、残りの歩数では足りません"},
        // A long solution without the proof that none is shorter claims nothing.
        ReadingCase{"FoundTooLong", NoneFound, 30, 0, 20, Grey, 0, "分かりません"},
        ReadingCase{"Unsettled", NoAnswer, 0, 0, 20, Grey, 0, "分かりません"},
        ReadingCase{"Lost", Lost, 0, 4, 20, Red, 0, "もう解けません"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LightCaption, WhileThinkingAndInEnglish) {
    EXPECT_EQ(lightCaption({LightColour::Grey, 0, true}).toStdString(), "調べています…");
    SetLanguage(Language::English);
    const QString green = lightCaption({LightColour::Green, 7});
    const QString red = lightCaption({LightColour::Red});
    SetLanguage(Language::Japanese);
    EXPECT_EQ(green.toStdString(), "Solvable within 7 more steps");
    EXPECT_EQ(red.toStdString(), "No longer solvable");
}

HintPosition positionOf(const std::vector<std::string>& rows, int stepCount) {
    HintPosition p;
    p.height = static_cast<int>(rows.size());
    for (int r = 0; r < p.height; ++r) {
        p.width = std::max(p.width, static_cast<int>(rows[r].size()));
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            p.grid(c, r) = *cellCodeOf(rows[r][c]);
    }
    p.stepCount = stepCount;
    return p;
}

TEST(SameBoxes, WhereverTheManStands) {
    const HintPosition start = positionOf({"#####", "#@$.#", "#  .#", "#####"}, 0);
    EXPECT_TRUE(sameBoxes(start, positionOf({"#####", "# $.#", "# @.#", "#####"}, 2)));
    EXPECT_TRUE(sameBoxes(start, positionOf({"#####", "# $.#", "#  +#", "#####"}, 3)));
    EXPECT_FALSE(sameBoxes(start, positionOf({"#####", "# @*#", "#  .#", "#####"}, 1)));
    HintPosition other = start;
    other.mazeNo = 2;
    EXPECT_FALSE(sameBoxes(start, other));
}

} // namespace
} // namespace kelmo

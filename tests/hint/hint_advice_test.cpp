// SPDX-License-Identifier: MIT
// What a hint says: the first push of a solution, and the message for each answer of the solver
// against the steps left.

// own
#include "hint/hint_advice.h"
#include "platform/translation.h"

// GoogleTest
#include <gtest/gtest.h>

// std
#include <string>
#include <vector>

namespace kelmo {
namespace {

// Checks that a hint is worded and placed correctly without running a solver: positions come from
// rows of text, and each solution is filled in by hand. One table feeds move strings to firstPush,
// a second feeds verdicts and step counts through adviceFor and then hintMessage, and two plain
// tests cover the English texts and samePosition. The expected messages are Japanese, so they hold
// only while that language is selected. Rows passed to positionOf must be non-empty, at least as
// long as the first one, and made of characters that cellCodeOf knows, because its result is
// dereferenced unchecked.
HintPosition positionOf(const std::vector<std::string>& rows) {
    HintPosition p;
    p.height = static_cast<int>(rows.size());
    p.width = static_cast<int>(rows.front().size());
    for (int r = 0; r < p.height; ++r)
        for (int c = 0; c < p.width; ++c) {
            p.grid(c, r) = *cellCodeOf(rows[r][c]);
            if (holdsMan(p.grid(c, r))) p.manX = c, p.manY = r;
        }
    return p;
}

// Two boxes; the man can reach either.
const std::vector<std::string> TwoBoxes = {
    "#######", //
    "#.    #", //
    "# $@$ #", //
    "#    .#", //
    "#######", //
};

struct FirstPushCase {
    // Also becomes the test's name suffix, so it must be unique within its table and use only
    // characters GoogleTest accepts in names.
    const char* name;
    const char* moves;
    // The box's cell before the push, then the direction as a column and row step; nullopt when no
    // push is reached.
    std::optional<NextPush> expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the struct's raw bytes.
void PrintTo(const FirstPushCase& c, std::ostream* out) {
    *out << c.name;
}

class FirstPush : public ::testing::TestWithParam<FirstPushCase> {};

TEST_P(FirstPush, IsTheBoxAndDirectionOfThePushLetter) {
    const FirstPushCase& c = GetParam();
    const HintPosition from = positionOf(TwoBoxes);
    EXPECT_EQ(firstPush(from, c.moves), c.expected) << from.grid.dump(from.width, from.height);
}

// The man starts at column 3, row 2, with boxes at columns 2 and 4. In "urrdL" he walks over
// (3,1), (4,1) and (5,1) to (5,2), so L pushes the box at (4,2) left, giving {4, 2, -1, 0}.
INSTANTIATE_TEST_SUITE_P(
    Moves, FirstPush,
    ::testing::Values(FirstPushCase{"PushAtOnce", "LuL", NextPush{2, 2, -1, 0}},
                      FirstPushCase{"WalkThenPush", "urrdL", NextPush{4, 2, -1, 0}},
                      FirstPushCase{"WalkRoundToPushUp", "dlU", NextPush{2, 2, 0, -1}},
                      FirstPushCase{"OnlyWalks", "udud", std::nullopt},
                      // A letter that does not do what it says never yields a mark.
                      FirstPushCase{"WalkLetterIntoABox", "l", std::nullopt},
                      FirstPushCase{"PushLetterOnFloor", "U", std::nullopt},
                      FirstPushCase{"WalkIntoAWall", "uuL", std::nullopt},
                      FirstPushCase{"NoMoveLetter", "x", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct AdviceCase {
    const char* name;
    Verdict verdict;
    // Copied into the solution only for Fewest and Found; the 0 in the other rows is a filler.
    int steps;
    // nullopt means play without a step limit, so even 900 steps fit.
    std::optional<int> stepsLeft;
    HintAnswer answer;
    const char* message;
};

void PrintTo(const AdviceCase& c, std::ostream* out) {
    *out << c.name;
}

class Advice : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(Advice, AnswersAgainstTheStepsLeft) {
    const AdviceCase& c = GetParam();
    LevelSolution solution;
    solution.verdict = c.verdict;
    const bool solved = c.verdict == Verdict::Fewest || c.verdict == Verdict::Found;
    // The moves stay "LuL" whatever the step count, so a message of 12 steps shows that the number
    // comes from solution.steps and not from the length of the moves.
    if (solved) solution.moves = "LuL", solution.steps = c.steps;
    const HintAdvice advice = adviceFor(positionOf(TwoBoxes), solution, c.stepsLeft);
    EXPECT_EQ(advice.answer, c.answer);
    // A push is expected for every solved verdict, even when the answer is BeyondLimit or
    // NoneFound.
    EXPECT_EQ(advice.push.has_value(), solved);
    EXPECT_EQ(hintMessage(advice).toStdString(), c.message);
}

// The limit is inclusive: 20 steps with 20 left fit, 21 do not.
INSTANTIATE_TEST_SUITE_P(
    Answers, Advice,
    ::testing::Values(AdviceCase{"FewestFits", Verdict::Fewest, 12, 20, HintAnswer::WithinLimit,
                                 "残り 12 歩で解けます"},
                      AdviceCase{"FoundFitsExactly", Verdict::Found, 20, 20,
                                 HintAnswer::WithinLimit, "残り 20 歩で解けます"},
                      AdviceCase{"NoLimit", Verdict::Found, 900, std::nullopt,
                                 HintAnswer::WithinLimit, "残り 900 歩で解けます"},
                      AdviceCase{"FewestTooLong", Verdict::Fewest, 21, 20, HintAnswer::BeyondLimit,
                                 "この先は制限内に解けません"},
                      // Only the fewest steps prove that the limit cannot be kept.
                      AdviceCase{"FoundTooLong", Verdict::Found, 21, 20, HintAnswer::NoneFound,
                                 "制限内に解ける手順は見つかりません（見つかった手順は 21 歩）"},
                      AdviceCase{"Lost", Verdict::Unsolvable, 0, 20, HintAnswer::Lost,
                                 "解けません（行き詰まり）"},
                      AdviceCase{"NoAnswerInTime", Verdict::NotFound, 0, 20, HintAnswer::NoAnswer,
                                 "時間内に答えが見つかりませんでした"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HintMessages, ShowInEnglishWhenChosen) {
    SetLanguage(Language::English);
    HintAdvice within;
    within.answer = HintAnswer::WithinLimit;
    within.steps = 7;
    HintAdvice lost;
    lost.answer = HintAnswer::Lost;
    // The texts are taken while English is selected and checked only after the switch back, so the
    // language setting, which outlives this test, is Japanese again for the tests that follow.
    const QString withinText = hintMessage(within), lostText = hintMessage(lost);
    const QString searching = hintSearchingMessage();
    SetLanguage(Language::Japanese);
    EXPECT_TRUE(withinText.contains(QStringLiteral("7"))) << withinText.toStdString();
    EXPECT_FALSE(withinText.contains(QStringLiteral("残り")));
    EXPECT_NE(lostText, QStringLiteral("解けません（行き詰まり）"));
    // The right side is evaluated in Japanese by now, so this compares the two languages' texts.
    EXPECT_NE(searching, hintSearchingMessage());
}

TEST(HintPositions, DifferInCellsManOrSteps) {
    const HintPosition a = positionOf(TwoBoxes);
    HintPosition b = a;
    EXPECT_TRUE(samePosition(a, b));
    b.grid(1, 1) = CellCode::Floor;
    EXPECT_FALSE(samePosition(a, b));
    // Starting again from a copy leaves one difference at a time, so each check shows that its own
    // field matters.
    b = a;
    b.stepCount = 1;
    EXPECT_FALSE(samePosition(a, b));
    b = a;
    b.manX += 1;
    EXPECT_FALSE(samePosition(a, b));
    b = a;
    b.grid(20, 20) = CellCode::Wall; // outside the maze in use
    EXPECT_TRUE(samePosition(a, b));
}

} // namespace
} // namespace kelmo

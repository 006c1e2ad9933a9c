// SPDX-License-Identifier: MIT
// The pace of a walk or a replay: one step per tick, ended by the player, by a failing step or by
// a step that ends the run itself.

// own
#include "platform/application.h"
#include "core/run_time_error.h"
#include "platform/step_pacer.h"
#include "run_until.h"

// Qt
#include <QObject>
#include <QTest>

// GoogleTest
#include <gtest/gtest.h>

// std
#include <string>
#include <vector>

namespace kelmo {
namespace {

// Starts runs on a pacer and records each step's index in done, so that order and count can be
// checked. Some tests let ticks arrive through the event loop, others call Finish to get to the
// end without waiting. The application's error sink is shared by the whole process; it is pointed
// at errors for one test and cleared afterwards, because its lambda captures a fixture that is
// about to go.
struct PacerFixture : ::testing::Test {
    QObject owner;
    TStepPacer pacer{&owner, 1};
    std::vector<std::size_t> done;
    std::vector<std::string> errors;

    void SetUp() override {
        TApplication::instance().setErrorSink(
            [this](const std::string& e) { errors.push_back(e); });
    }
    void TearDown() override { TApplication::instance().setErrorSink(nullptr); }
};

TEST_F(PacerFixture, StepsRunInOrderOnePerTickThenTheRunEnds) {
    pacer.Start(3, [&](std::size_t i) { done.push_back(i); });
    EXPECT_TRUE(done.empty()) << "nothing happens before the first tick";
    EXPECT_TRUE(pacer.Running());
    ASSERT_TRUE(testing::runUntil([&] { return done.size() >= 3; }));
    EXPECT_EQ(done, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_FALSE(pacer.Running());
    // The interval is 1, so a timer still running would tick again during this wait.
    QTest::qWait(20);
    EXPECT_EQ(done.size(), 3u) << "no step after the last";
}

TEST_F(PacerFixture, StopEndsTheRunBetweenSteps) {
    // With so long an interval no tick comes during the test; Finish after Stop must find nothing
    // left to run.
    TStepPacer slow(&owner, 10000);
    slow.Start(5, [&](std::size_t i) { done.push_back(i); });
    slow.Stop();
    slow.Finish();
    EXPECT_TRUE(done.empty());
    EXPECT_FALSE(slow.Running());
}

TEST_F(PacerFixture, AStepCanEndTheRunOrStartAnother) {
    pacer.Start(5, [&](std::size_t i) {
        done.push_back(i);
        if (i == 1) pacer.Stop();
    });
    pacer.Finish();
    EXPECT_EQ(done, (std::vector<std::size_t>{0, 1}));

    done.clear();
    pacer.Start(2, [&](std::size_t i) {
        done.push_back(i);
        // Started from inside step 0, the inner run replaces the outer one: the outer step 1 never
        // comes, and the offset of 10 marks the inner steps.
        if (i == 0) pacer.Start(2, [&](std::size_t j) { done.push_back(10 + j); });
    });
    pacer.Finish();
    EXPECT_EQ(done, (std::vector<std::size_t>{0, 10, 11}));
}

TEST_F(PacerFixture, AFailingStepShowsItsErrorAndEndsTheRun) {
    pacer.Start(4, [&](std::size_t i) {
        done.push_back(i);
        if (i == 1) throw MediaPlayerError("no sound");
    });
    pacer.Finish();
    EXPECT_EQ(done, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(errors, std::vector<std::string>{"no sound."});
    EXPECT_FALSE(pacer.Running());
}

TEST_F(PacerFixture, ARunOfNoStepsDoesNothing) {
    pacer.Start(0, [&](std::size_t i) { done.push_back(i); });
    EXPECT_FALSE(pacer.Running());
}

} // namespace
} // namespace kelmo

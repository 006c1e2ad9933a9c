// SPDX-License-Identifier: MIT
// The solvability light in the window: it settles after a maze load and after every push, off the
// window's thread; a step without a push starts no search; a loss the board sees turns it red at
// once; a held key runs one search at a time; the original look shows and starts nothing.
// own
#include "corner_stone.h"
#include "game_window.h"
#include "options/option_values.h"

// Qt
#include <QTest>

// GoogleTest
#include <gtest/gtest.h>

// std
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace kelmo::testing {
namespace {

// One way only: walk one step, then push the box three times to the right.
struct Lit : GameWindow {
    explicit Lit(const std::vector<std::string>& rows, int limit = 100,
                 const std::function<void(OptionsStore&)>& choices = {})
        : GameWindow([&](PlayFolder& folder) { folder.writeMaze(1, rows, limit); }, choices) {
        tick();
    }
    const GameLight& light() { return *(*this)->Session.light; }
    // Waits for the search to end and reads the caption shown.
    std::string settled() {
        EXPECT_TRUE(runUntil([&] { return !light().Search().Busy(); }));
        QCoreApplication::processEvents();
        return light().Lamp().isVisible() ? light().Lamp().Caption().toStdString() : "(out)";
    }
};

TEST(Light, SettlesGreenAtTheStartAndAfterEveryPush) {
    Lit window(Corridor);
    EXPECT_TRUE(window.light().Lamp().isVisible());
    EXPECT_EQ(window.settled(), "残り 4 歩以内で解けます");
    EXPECT_EQ(window.light().Lamp().Reading().colour, LightColour::Green);
    const int searches = window.light().Search().Started();
    window.keys("r"); // a step: the answer stands, one step longer at most
    EXPECT_EQ(window.settled(), "残り 5 歩以内で解けます");
    EXPECT_EQ(window.light().Search().Started(), searches) << "no search for a step";
    window.keys("r"); // a push
    EXPECT_EQ(window.light().Search().Started(), searches + 1);
    EXPECT_EQ(window.settled(), "残り 2 歩以内で解けます");
}

TEST(Light, AmberWhenTheFewestStepsAreMoreThanTheStepsLeft) {
    Lit window(Corridor, 3);
    EXPECT_EQ(window.settled(), "解けますが、残りの歩数では足りません");
    EXPECT_EQ(window.light().Lamp().Reading().colour, LightColour::Amber);
}

TEST(Light, RedAtOnceWhenTheBoardSeesTheLossAndBackOnUndo) {
    Lit window(CornerStone);
    ASSERT_EQ(window.settled(), "残り 14 歩以内で解けます");
    window.keys("ul");
    const int searches = window.light().Search().Started();
    window.keys("u"); // into the corner
    EXPECT_EQ(window.light().Lamp().Caption().toStdString(), "もう解けません") << "at once";
    EXPECT_EQ(window.light().Lamp().Reading().colour, LightColour::Red);
    EXPECT_EQ(window.light().Search().Started(), searches) << "no search needed";
    window.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.light().Search().Started(), searches + 1);
    EXPECT_EQ(window.settled(), "残り 14 歩以内で解けます"); // round the wall to push it down
}

TEST(Light, RedFromAnExhaustedSearch) {
    // The box must go right, but the man cannot get round it: it is on live floor and free to
    // move, so only the search tells.
    Lit window({"#######", //
                "# $ .@#", //
                "#######"});
    EXPECT_EQ(window.settled(), "もう解けません");
}

TEST(Light, GreyWhenTheSearchSettlesNothing) {
    Lit window(Corridor);
    window.settled();
    (*window).Session.light->SetSolve(
        [](const HintPosition&, const std::atomic<bool>&) { return LevelSolution{}; });
    window.keys("rr");
    EXPECT_EQ(window.settled(), "分かりません");
    EXPECT_EQ(window.light().Lamp().Reading().colour, LightColour::Grey);
}

TEST(Light, AHeldKeyRunsOneSearchAtATimeAndSettlesOnTheLast) {
    Lit window({"###########", //
                "#@ $     .#", //
                "###########"});
    window.settled();
    // A slow search that ends only when cancelled or after a while.
    (*window).Session.light->SetSolve(
        [](const HintPosition& from, const std::atomic<bool>& cancel) {
            for (int i = 0; i < 200 && !cancel; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return LightSearch::solveWithinBound(from, cancel);
        });
    window.keys("rrrrrr"); // five pushes in a row, no time between them
    EXPECT_TRUE(window.light().Search().Busy());
    EXPECT_EQ(window.light().Lamp().Reading(), (LightReading{LightColour::Grey, 0, true}));
    EXPECT_EQ(window.settled(), "残り 1 歩以内で解けます");
    EXPECT_EQ(window.light().Search().MostAtOnce(), 1);
    EXPECT_LE(window.light().Search().Started(), 6) << "one a key at most";
}

TEST(Light, GoesOutInTheOriginalLookAndWithItsOption) {
    Lit window(Corridor);
    window.settled();
    window->OptionMenu->Item(OptionItem::OriginalLook)->Click();
    EXPECT_FALSE(window.light().Lamp().isVisible());
    const int searches = window.light().Search().Started();
    window.keys("rr");
    EXPECT_FALSE(window.light().Lamp().isVisible());
    EXPECT_EQ(window.light().Search().Started(), searches) << "nothing computed";
    window->OptionMenu->Item(OptionItem::OriginalLook)->Click();
    EXPECT_EQ(window.settled(), "残り 2 歩以内で解けます");
    window->OptionMenu->Item(OptionItem::SolvabilityLight)->Click();
    EXPECT_FALSE(window.light().Lamp().isVisible());
}

TEST(Light, OutWhenTheGameEnds) {
    Lit window(Corridor);
    window.settled();
    window.keys("rrrr"); // won
    EXPECT_FALSE(window.light().Lamp().isVisible());
}

} // namespace
} // namespace kelmo::testing

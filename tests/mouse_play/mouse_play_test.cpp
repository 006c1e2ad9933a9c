// SPDX-License-Identifier: MIT
// Playing with the mouse: a click walks the man, a click on the box beside him pushes it, a drag
// pushes a box where it is let go, a right click takes a move back. Each leaves exactly what the
// same keys leave.

// own
#include "game_window.h"

// Qt
#include <QTest>

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// The maze file after "記録", and what the side panel shows.
std::string recorded(GameWindow& window) {
    // The click comes first because it writes the maze file read on the next line. File text, step
    // count and caption are joined into one string, so a single comparison covers all three and a
    // mismatch prints them together.
    window->BtnMem->click();
    return window.folder().readText("data/M1.mzf") + " steps " +
           window->Edtstep->Text().toStdString() + " stored " +
           window->lblCheck->Caption().toStdString();
}

// Both sides start from the same maze: mouse acts on one window, keys are typed into another.
// Empty keys mean that the mouse action must leave the maze as it started.
struct MouseCase {
    const char* name;
    std::function<void(GameWindow&)> mouse;
    const char* keys;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MouseCase.
void PrintTo(const MouseCase& mouseCase, std::ostream* out) {
    *out << mouseCase.name << " (keys \"" << mouseCase.keys << "\")";
}

class MousePlay : public ::testing::TestWithParam<MouseCase> {};

TEST_P(MousePlay, LeavesWhatTheSameKeysLeave) {
    auto byMouse = startOn(Yard);
    byMouse.tick();
    GetParam().mouse(byMouse);
    // A walk advances on timer ticks, so the steps still to come are made here; otherwise the
    // record would be taken before the man arrives.
    byMouse->Session.walk.Finish();
    auto byKeys = startOn(Yard);
    byKeys.tick();
    byKeys.keys(GetParam().keys);
    EXPECT_EQ(recorded(byMouse), recorded(byKeys));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MousePlay,
    ::testing::Values(
        MouseCase{"WalkToACell", [](GameWindow& w) { w.click(6, 1); }, "rrruu"},
        MouseCase{"WalkOntoStorage", [](GameWindow& w) { w.click(4, 4); }, "rd"},
        MouseCase{"ClickOnTheManDoesNothing", [](GameWindow& w) { w.click(3, 3); }, ""},
        MouseCase{"ClickOnAWallDoesNothing", [](GameWindow& w) { w.click(0, 3); }, ""},
        MouseCase{"ClickBeyondTheBoardDoesNothing", [](GameWindow& w) { w.click(40, 3); }, ""},
        MouseCase{"ClickOnABoxBesideTheManPushesIt",
                  [](GameWindow& w) {
                      w.keys("l");
                      w.click(2, 2);
                  },
                  "lu"},
        MouseCase{"ClickOnABoxAwayFromTheManDoesNothing", [](GameWindow& w) { w.click(2, 2); }, ""},
        MouseCase{"DragABoxOntoStorage", [](GameWindow& w) { w.drag(4, 2, 4, 4); }, "uurdd"},
        MouseCase{"DragABoxIntoAWall", [](GameWindow& w) { w.drag(2, 2, 0, 2); }, ""},
        MouseCase{"DragFromFloorDoesNothing", [](GameWindow& w) { w.drag(5, 3, 6, 3); }, ""},
        MouseCase{"RightClickTakesAMoveBack",
                  [](GameWindow& w) {
                      // The push up is taken back and the step left stays, so one right click
                      // undoes one move, not the whole row.
                      w.keys("lu");
                      w.click(5, 5, Qt::RightButton);
                  },
                  "l"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MousePlayWalk, GoesOneStepAtATimeAndTheNextKeyOrClickEndsIt) {
    auto window = startOn(Yard);
    window.tick();
    window.click(6, 1);
    EXPECT_EQ(window.game().StepCount, 0) << "nothing moves before the first tick of the pace";
    ASSERT_TRUE(runUntil([&] { return window.game().StepCount >= 1; }));
    EXPECT_LT(window.game().StepCount, 5) << "one step a tick, not the whole walk at once";
    // Shift moves nothing by itself, so a count that stays the same afterwards can only mean that
    // the walk has ended.
    window.key(Qt::Key_Shift);
    const int stoppedAt = window.game().StepCount;
    // The wait keeps the event loop running, so a walk still alive would go on stepping and change
    // the count.
    QTest::qWait(100);
    EXPECT_EQ(window.game().StepCount, stoppedAt) << "a key ends the walk";

    window.click(1, 4);
    ASSERT_TRUE(runUntil([&] { return window.game().StepCount > stoppedAt; }));
    // The middle button is used because a left click on a floor cell could start a walk of its own
    // and raise the count again.
    window.click(6, 4, Qt::MiddleButton);
    const int clickedAt = window.game().StepCount;
    QTest::qWait(100);
    EXPECT_EQ(window.game().StepCount, clickedAt) << "a click ends the walk";
}

TEST(MousePlayWalk, StopsWhereTheStepLimitEndsTheGame) {
    auto window = startOn(Yard, 2);
    window.tick();
    window.click(6, 1);
    // The walk to (6, 1) takes five steps, but with a limit of 2 the game ends on the third, and
    // the remaining two must not be made.
    window->Session.walk.Finish();
    EXPECT_FALSE(window.game().PlayActive);
    EXPECT_EQ(window.game().StepCount, 3) << "the third step passes the limit, as by keys";
}

TEST(MousePlayWalk, TheEditorsKeepTheMouseWhileOneIsArmed) {
    auto window = startOn(Yard);
    window.tick();
    window->N1->Click(); // the maze editor's mouse, without its grid
    window.click(6, 1);
    // Finish would carry out a walk that the click had begun, so a count of 0 shows that none was
    // started, not merely that it had no time to move.
    window->Session.walk.Finish();
    EXPECT_EQ(window.game().StepCount, 0);
    EXPECT_EQ(window.game().ManX, 3);
}

} // namespace
} // namespace kelmo::testing

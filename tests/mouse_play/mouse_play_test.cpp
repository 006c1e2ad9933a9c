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

QPoint centre(int column, int row) {
    return {32 + 48 * column + 24, 32 + 48 * row + 24};
}

void click(GameWindow& window, int column, int row, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(window->Client(), button, {}, centre(column, row));
}

void drag(GameWindow& window, int fromColumn, int fromRow, int toColumn, int toRow) {
    QTest::mousePress(window->Client(), Qt::LeftButton, {}, centre(fromColumn, fromRow));
    QTest::mouseMove(window->Client(), centre(toColumn, toRow));
    QTest::mouseRelease(window->Client(), Qt::LeftButton, {}, centre(toColumn, toRow));
}

// The maze file after "記録", and what the side panel shows.
std::string recorded(GameWindow& window) {
    window->BtnMem->click();
    return window.folder().readText("data/M1.mzf") + " steps " +
           window->Edtstep->Text().toStdString() + " stored " +
           window->lblCheck->Caption().toStdString();
}

struct MouseCase {
    const char* name;
    std::function<void(GameWindow&)> mouse;
    const char* keys;
};

void PrintTo(const MouseCase& mouseCase, std::ostream* out) {
    *out << mouseCase.name << " (keys \"" << mouseCase.keys << "\")";
}

class MousePlay : public ::testing::TestWithParam<MouseCase> {};

TEST_P(MousePlay, LeavesWhatTheSameKeysLeave) {
    auto byMouse = startOn(Yard);
    byMouse.tick();
    GetParam().mouse(byMouse);
    byMouse->Session.walk.Finish();
    auto byKeys = startOn(Yard);
    byKeys.tick();
    byKeys.keys(GetParam().keys);
    EXPECT_EQ(recorded(byMouse), recorded(byKeys));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MousePlay,
    ::testing::Values(
        MouseCase{"WalkToACell", [](GameWindow& w) { click(w, 6, 1); }, "rrruu"},
        MouseCase{"WalkOntoStorage", [](GameWindow& w) { click(w, 4, 4); }, "rd"},
        MouseCase{"ClickOnTheManDoesNothing", [](GameWindow& w) { click(w, 3, 3); }, ""},
        MouseCase{"ClickOnAWallDoesNothing", [](GameWindow& w) { click(w, 0, 3); }, ""},
        MouseCase{"ClickBeyondTheBoardDoesNothing", [](GameWindow& w) { click(w, 40, 3); }, ""},
        MouseCase{"ClickOnABoxBesideTheManPushesIt",
                  [](GameWindow& w) {
                      w.keys("l");
                      click(w, 2, 2);
                  },
                  "lu"},
        MouseCase{"ClickOnABoxAwayFromTheManDoesNothing", [](GameWindow& w) { click(w, 2, 2); },
                  ""},
        MouseCase{"DragABoxOntoStorage", [](GameWindow& w) { drag(w, 4, 2, 4, 4); }, "uurdd"},
        MouseCase{"DragABoxIntoAWall", [](GameWindow& w) { drag(w, 2, 2, 0, 2); }, ""},
        MouseCase{"DragFromFloorDoesNothing", [](GameWindow& w) { drag(w, 5, 3, 6, 3); }, ""},
        MouseCase{"RightClickTakesAMoveBack",
                  [](GameWindow& w) {
                      w.keys("lu");
                      click(w, 5, 5, Qt::RightButton);
                  },
                  "l"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MousePlayWalk, GoesOneStepAtATimeAndTheNextKeyOrClickEndsIt) {
    auto window = startOn(Yard);
    window.tick();
    click(window, 6, 1);
    EXPECT_EQ(window.game().StepCount, 0) << "nothing moves before the first tick of the pace";
    QTRY_COMPARE_WITH_TIMEOUT(window.game().StepCount, 2, 2000);
    window.key(Qt::Key_Shift);
    const int stoppedAt = window.game().StepCount;
    QTest::qWait(100);
    EXPECT_EQ(window.game().StepCount, stoppedAt) << "a key ends the walk";

    click(window, 1, 4);
    QTRY_VERIFY_WITH_TIMEOUT(window.game().StepCount > stoppedAt, 2000);
    click(window, 6, 4, Qt::MiddleButton);
    const int clickedAt = window.game().StepCount;
    QTest::qWait(100);
    EXPECT_EQ(window.game().StepCount, clickedAt) << "a click ends the walk";
}

TEST(MousePlayWalk, StopsWhereTheStepLimitEndsTheGame) {
    auto window = startOn(Yard, 2);
    window.tick();
    click(window, 6, 1);
    window->Session.walk.Finish();
    EXPECT_FALSE(window.game().PlayActive);
    EXPECT_EQ(window.game().StepCount, 3) << "the third step passes the limit, as by keys";
}

TEST(MousePlayWalk, TheEditorsKeepTheMouseWhileOneIsArmed) {
    auto window = startOn(Yard);
    window.tick();
    window->N1->Click(); // the maze editor's mouse, without its grid
    click(window, 6, 1);
    window->Session.walk.Finish();
    EXPECT_EQ(window.game().StepCount, 0);
    EXPECT_EQ(window.game().ManX, 3);
}

} // namespace
} // namespace kelmo::testing

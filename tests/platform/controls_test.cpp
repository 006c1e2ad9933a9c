// SPDX-License-Identifier: MIT
// The control semantics the game's chains rely on: change handlers run at once and only on a
// change, up-down positions move by their increment within range and run no handler when set.

// own
#include "platform/application.h"
#include "platform/edit.h"
#include "core/run_time_error.h"
#include "platform/time_of_day.h"
#include "platform/up_down.h"

// Qt
#include <QToolButton>

// Qt
#include <QTest>

// GoogleTest
#include <gtest/gtest.h>

// std
#include <string>
#include <vector>

namespace kelmo {
namespace {

// Drives TEdit and TUpDown directly, without a game window, and records what their handlers see.
// The edit tests cover setting, typing, a handler that sets the text again and one that throws;
// the up-down tests set apart Press, which runs OnClick, from SetPosition, which does not.
// Handlers write into local vectors or counters, so the order and number of calls can be compared
// exactly. A last test checks the text of a time of day in two locales.
TEST(Edit, SettingADifferentTextRunsTheHandlerBeforeTheSetterReturns) {
    QWidget parent;
    TEdit edit(&parent);
    std::vector<std::string> seen;
    edit.OnChange = [&] { seen.push_back(edit.Text().toStdString()); };
    edit.SetText(QStringLiteral("5"));
    EXPECT_EQ(seen, std::vector<std::string>{"5"});
    edit.SetText(QStringLiteral("5"));
    EXPECT_EQ(seen.size(), 1u) << "the same text runs nothing";
}

TEST(Edit, AHandlerThatSetsTheTextAgainNests) {
    // The maze number box clamps itself: a second change runs inside the first.
    QWidget parent;
    TEdit edit(&parent);
    std::vector<std::string> trace;
    edit.OnChange = [&] {
        // The text is copied before the nested change, so the outer call still leaves as "15"
        // though the box holds "12" by then. The nesting ends there because "12" sets nothing
        // further.
        const std::string text = edit.Text().toStdString();
        trace.push_back("enter " + text);
        if (text == "15") edit.SetText(QStringLiteral("12"));
        trace.push_back("leave " + text);
    };
    edit.SetText(QStringLiteral("15"));
    EXPECT_EQ(trace, (std::vector<std::string>{"enter 15", "enter 12", "leave 12", "leave 15"}));
}

TEST(Edit, TypingRunsTheHandlerForEveryKeystroke) {
    QWidget parent;
    TEdit edit(&parent);
    // Set before the handler is attached, so "300" itself is not recorded.
    edit.setText(QStringLiteral("300"));
    std::vector<std::string> seen;
    edit.OnChange = [&] { seen.push_back(edit.Text().toStdString()); };
    edit.setFocus();
    // Puts the cursor behind the last digit with nothing selected, so each Backspace takes one
    // digit from the right.
    edit.end(false);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, QStringLiteral("250"));
    // The empty text between "3" and "2" is reported too: a handler that reads a number has to
    // cope with an empty box.
    EXPECT_EQ(seen, (std::vector<std::string>{"30", "3", "", "2", "25", "250"}));
}

TEST(Edit, AFailingHandlerEndsOnlyItselfAndTheSetterGoesOn) {
    QWidget parent;
    TEdit edit(&parent);
    std::vector<std::string> errors;
    TApplication::instance().setErrorSink([&](const std::string& text) { errors.push_back(text); });
    edit.OnChange = [] { throw ConversionError("x"); };
    bool wentOn = false;
    // If the exception left SetText, this guard would catch it and wentOn would stay false. So
    // wentOn proves that the handler's failure was dealt with inside the setter.
    TApplication::instance().guard([&] {
        edit.SetText(QStringLiteral("x"));
        wentOn = true;
    });
    // The sink refers to the local errors vector and the application object outlives this test, so
    // it is taken out before the vector goes.
    TApplication::instance().setErrorSink(nullptr);
    EXPECT_TRUE(wentOn);
    EXPECT_EQ(errors, std::vector<std::string>{"'x' は整数ではありません."});
}

TEST(UpDown, ArrowsMoveByTheIncrementWithinTheRangeThenRunTheHandler) {
    QWidget parent;
    // The range is 100 to 1000, the increment 10 and the start 300.
    TUpDown steps(&parent, TUpDown::Orientation::Horizontal, 100, 1000, 10, 300);
    std::vector<int> seen;
    steps.OnClick = [&](TUpDown::Arrow) { seen.push_back(steps.Position()); };
    steps.Press(TUpDown::Arrow::Next);
    steps.Press(TUpDown::Arrow::Previous);
    steps.Press(TUpDown::Arrow::Previous);
    steps.SetPosition(995);
    // 995 + 10 would be 1005, so the position stops at 1000. SetPosition(995) adds no entry of its
    // own to the list.
    steps.Press(TUpDown::Arrow::Next);
    EXPECT_EQ(seen, (std::vector<int>{310, 300, 290, 1000}));
    QTest::mouseClick(steps.NextButton(), Qt::LeftButton);
    EXPECT_EQ(seen.back(), 1000) << "a real click runs the handler at the top of the range";
}

TEST(UpDown, SettingThePositionRunsNoHandlerAndStaysInRange) {
    QWidget parent;
    // The range is 1 to 1000: 0 is raised to 1 and 40000 lowered to 1000.
    TUpDown maze(&parent, TUpDown::Orientation::Vertical, 1, 1000, 1, 1);
    int runs = 0;
    maze.OnClick = [&](TUpDown::Arrow) { ++runs; };
    maze.SetPosition(0);
    EXPECT_EQ(maze.Position(), 1);
    maze.SetPosition(40000);
    EXPECT_EQ(maze.Position(), 1000);
    EXPECT_EQ(runs, 0);
}

TEST(TimeOfDay, LongTimeWithoutAZoneName) {
    const QTime time(15, 4, 5);
    EXPECT_EQ(timeOfDayText(time, QLocale(QLocale::Japanese, QLocale::Japan)), "15:04:05");
    // Only the start and the end are compared, leaving open which kind of space the locale puts
    // before PM. A zone name at the end would fail the second check.
    const QString us = timeOfDayText(time, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(us.startsWith(QStringLiteral("3:04:05"))) << us.toStdString();
    EXPECT_TRUE(us.endsWith(QStringLiteral("PM"))) << us.toStdString();
}

} // namespace
} // namespace kelmo

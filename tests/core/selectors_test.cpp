// SPDX-License-Identifier: MIT
// The maze number and step-limit selectors: the chains of handlers one player action starts, the
// maze file writes of the step limit, and the recorded position.

// own
#include "game_window.h"

// GoogleTest
#include <gtest/gtest.h>

// std
#include <ostream>
#include <functional>

namespace kelmo::testing {
namespace {

// Twelve mazes, of which three have files, each of its own width.
const std::vector<std::string> MazeOne = {
    "#######",
    "#@$. .#",
    "#   $ #",
    "#######",
};
const std::vector<std::string> MazeTwo = {"######", "#@ $.#", "######"};
const std::vector<std::string> MazeTwelve = {"####", "#@.#", "#$ #", "####"};

GameWindow start(int limitOfMazeOne = 300) {
    return GameWindow([&](PlayFolder& folder) {
        folder.writeSettings(12, 1);
        folder.writeMaze(1, MazeOne, limitOfMazeOne);
        folder.writeMaze(2, MazeTwo, 200);
        folder.writeMaze(12, MazeTwelve, 300);
    });
}

// The rows as the grid's dump writes them.
std::string plain(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows)
        text += row + '\n';
    return text;
}

QString text(int value) {
    return QString::number(value);
}

struct ChainCase {
    const char* name;
    std::function<void(GameWindow&)> prepare;
    std::function<void(GameWindow&)> act;
    std::int32_t mazeNo;
    const char* edtMN;
    int upDownPosition;
    int restarts;
};

void PrintTo(const ChainCase& c, std::ostream* out) {
    *out << c.name;
}

class MazeChoice : public ::testing::TestWithParam<ChainCase> {};

// A step-limit text that is no number stops every restart at the same step with one error box,
// so the error boxes count the restarts of a chain.
TEST_P(MazeChoice, RunsItsChainOfRestarts) {
    const ChainCase& c = GetParam();
    auto window = start();
    window.tick();
    if (c.prepare) c.prepare(window);
    window->Maxstep->SetTextSilently(QStringLiteral("abc"));
    c.act(window);
    EXPECT_EQ(window.game().MazeNo, c.mazeNo);
    EXPECT_EQ(window->edtMN->Text(), QString(c.edtMN));
    EXPECT_EQ(window->UpDownMaze->Position(), c.upDownPosition);
    EXPECT_EQ(static_cast<int>(window.errors.size()), c.restarts);
    for (const std::string& error : window.errors)
        EXPECT_EQ(error, "'abc' は整数ではありません.");
}

// What the player does, from maze 1; onTwelve types "2" after the "1".
const auto arrowUp = [](GameWindow& w) { w->UpDownMaze->Press(TUpDown::Arrow::Next); };
const auto onTwelve = [](GameWindow& w) { w.type(w->edtMN, "2"); };
const auto backspace = [](GameWindow& w) { w.type(w->edtMN, "\b"); };
const auto typeFive = [](GameWindow& w) { w.type(w->edtMN, "5"); };
const auto zeroForAll = [](GameWindow& w) {
    w->edtMN->setFocus();
    w->edtMN->selectAll();
    w.type(w->edtMN, "0");
};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, MazeChoice,
    ::testing::Values(
        //        name                            prepare   act         maze  edtMN  updown restarts
        ChainCase{"ArrowUpWithinCount",           {},       arrowUp,    2,    "2",   2,      2},
        ChainCase{"ArrowUpPastCount",             onTwelve, arrowUp,    12,   "12",  12,     0},
        ChainCase{"KeystrokeToNumberWithinCount", onTwelve, backspace,  1,    "1",   1,      1},
        ChainCase{"KeystrokeToNumberPastCount",   {},       typeFive,   12,   "12",  12,     1},
        ChainCase{"ReplacedByZero",               {},       zeroForAll, 0,    "0",   1,      1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(MazeChoice, ArrowUpLoadsAndDrawsTheNextMaze) {
    auto window = start();
    window.tick();
    const std::string fileBefore = window.folder().readText("data/M2.mzf");
    window->UpDownMaze->Press(TUpDown::Arrow::Next);
    EXPECT_EQ(window.game().GridWidth, 6);
    EXPECT_EQ(window.game().StepLimit, 200);
    EXPECT_EQ(window->Maxstep->Text(), QStringLiteral("200"));
    EXPECT_EQ(window->UDStep->Position(), 200);
    EXPECT_EQ(window.tileColour(3, 1), PlayFolder::pictureColour("\\yuki.bmp"));
    EXPECT_EQ(window.tileColour(6, 1), colors::SkyBlue) << "maze 1's last column is cleared";
    // The new limit shown ran the step-limit handler, which wrote maze 2 back as it was.
    EXPECT_EQ(window.folder().readText("data/M2.mzf"), fileBefore);
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
}

TEST(MazeChoice, EmptyingTheNumberRestartsTheHighestMazeTwice) {
    auto window = start();
    window.tick();
    // As after a failed game by name: every maze load until the next redraw asks for its file,
    // so the dialogs count the loads.
    window.game().AskFileOnLoad = 1;
    window.dialogAnswers = {std::nullopt, std::nullopt};
    window.type(window->edtMN, "\b");
    EXPECT_EQ(window.dialogsShown, 2);
    EXPECT_EQ(window.game().MazeNo, 12);
    EXPECT_EQ(window->edtMN->Text(), QStringLiteral("12"));
    EXPECT_EQ(window->UpDownMaze->Position(), 12);
    EXPECT_EQ(window.game().GridWidth, 4);
    EXPECT_EQ(window.game().AskFileOnLoad, 0);
}

TEST(MazeChoice, ZeroRestartsOnTheGridInMemory) {
    auto window = start();
    window.tick();
    window.key(Qt::Key_Right);
    const std::string position = window.game().MazeGrid.dump(7, 4);
    zeroForAll(window);
    EXPECT_EQ(window.game().MazeNo, 0);
    EXPECT_EQ(window->UpDownMaze->Position(), 1) << "the up-down keeps to its range";
    EXPECT_EQ(window.game().MazeGrid.dump(7, 4), position) << "no maze 0 to read";
    EXPECT_EQ(window.game().StepCount, 0);
    EXPECT_EQ(window->Edtstep->Text(), QStringLiteral("0"));
    EXPECT_EQ(window.game().ManX, 2);
    EXPECT_FALSE(window.folder().exists("data/M0.mzf"));
}

TEST(StepLimit, TypingWritesTheMazeFileAtEveryKeystroke) {
    auto window = start(300);
    window.tick();
    ASSERT_EQ(window->Maxstep->Text(), QStringLiteral("300"));
    const struct {
        const char* keystroke;
        std::int32_t limit;
    } steps[] = {{"\b", 30}, {"\b", 3}, {"\b", 3}, {"2", 2}, {"5", 25}, {"0", 250}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.limit);
        // A limit no keystroke gives: the file shows whether the keystroke wrote it.
        window.folder().writeMaze(1, MazeOne, 999);
        window.type(window->Maxstep, step.keystroke);
        EXPECT_EQ(window.folder().readNumbers("data/M1.mzf"), mazeRecord(MazeOne, step.limit, 1));
        EXPECT_EQ(window.game().StepLimit, step.limit);
    }
    EXPECT_EQ(window->Maxstep->Text(), QStringLiteral("250"));
    EXPECT_EQ(window->UDStep->Position(), 250);
}

TEST(StepLimit, ArrowsChangeTheLimitAndTheFileAtOnce) {
    auto window = start(300);
    window.tick();
    ASSERT_EQ(window->UDStep->Position(), 300);
    const struct {
        TUpDown::Arrow arrow;
        std::int32_t limit;
    } presses[] = {{TUpDown::Arrow::Next, 310},
                   {TUpDown::Arrow::Previous, 300},
                   {TUpDown::Arrow::Previous, 290}};
    for (const auto& press : presses) {
        window->UDStep->Press(press.arrow);
        EXPECT_EQ(window.game().StepLimit, press.limit);
        EXPECT_EQ(window->Maxstep->Text(), text(press.limit));
        EXPECT_EQ(window.folder().readNumbers("data/M1.mzf")[1], press.limit);
    }
}

TEST(StepLimit, ALimitBelowTheRangeKeepsTheUpDownAtItsMinimum) {
    auto window = start(50);
    window.tick();
    EXPECT_EQ(window.game().StepLimit, 50);
    EXPECT_EQ(window->Maxstep->Text(), QStringLiteral("50"));
    EXPECT_EQ(window->UDStep->Position(), 100);
    window->UDStep->Press(TUpDown::Arrow::Previous);
    EXPECT_EQ(window.game().StepLimit, 100);
    window->UDStep->Press(TUpDown::Arrow::Next);
    EXPECT_EQ(window.game().StepLimit, 110);
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf")[1], 110);
}

TEST(StepLimit, ATextThatIsNoNumberKeepsTheLimit) {
    auto window = start(300);
    window.tick();
    window.type(window->Maxstep, "\b\b\bx");
    EXPECT_EQ(window->Maxstep->Text(), QStringLiteral("x"));
    EXPECT_EQ(window.game().StepLimit, 3);
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf")[1], 3);
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
}

TEST(Record, ARestartBeginsFromTheRecordedPosition) {
    auto window = start(300);
    window.tick();
    window.key(Qt::Key_Right); // the first box onto its storage place
    window->BtnMem->click();
    const std::vector<std::string> recorded = {
        "#######",
        "# @* .#",
        "#   $ #",
        "#######",
    };
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf"), mazeRecord(recorded, 300, 1));

    window.key(Qt::Key_Down);
    window->BitInit->click();
    EXPECT_EQ(window.game().MazeGrid.dump(7, 4), plain(recorded));
    EXPECT_EQ(window.game().ManX, 2);
    EXPECT_EQ(window.game().ManY, 1);
    EXPECT_EQ(window.game().BoxCount, 1) << "only the box on floor is left to store";
    EXPECT_EQ(window.game().StepCount, 0);
}

} // namespace
} // namespace kelmo::testing

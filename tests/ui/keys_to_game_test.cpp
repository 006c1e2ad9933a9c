// SPDX-License-Identifier: MIT
// Where the keys go: the board has them from the start, after a direction key, a click on the
// board and a closed menu; a number box keeps only the keys that edit its number, and every other
// shortcut reaches its command without touching the box or a file; the keypad reaches no shortcut.

// own
#include "game_window.h"
#include "three_mazes.h"
#include "options/option_values.h"
#include "view/scaled_view.h"

// Qt
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

std::string mazeFiles(GameWindow& window) {
    std::string files;
    for (int n = 1; n <= 3; ++n)
        files += window.folder().readText("data/M" + std::to_string(n) + ".mzf") + "|";
    return files;
}

// The board has the keys: the window's keys go to the view, and the view's to the client area
// itself, not to a control on it (also while another window, such as a menu, is active).
bool boardHasKeys(GameWindow& window) {
    return window->focusWidget() == window->View() &&
           window->Client()->focusWidget() == window->Client();
}

// A click into a number box, as the player gives it the focus.
void clickInto(TEdit* box) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
}

TEST(KeysToTheGame, TheBoardHasTheKeysFromTheStart) {
    auto window = threeMazes();
    window.tick();
    EXPECT_TRUE(boardHasKeys(window));
    EXPECT_FALSE(window->edtMN->hasFocus());

    // Four moves, the last taken back: "記録" writes the position after three.
    window.keys("rruu");
    window.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.game().StepCount, 3);
    window->BtnMem->click();
    std::vector<std::int32_t> stored = mazeRecord(ThreeMazesRoom, 100, 2);
    const int height = 5, cells = 5;
    stored[cells + 3 * height + 3] = Floor;
    stored[cells + 5 * height + 2] = Man;
    EXPECT_EQ(window.folder().readNumbers("data/M2.mzf"), stored);
}

TEST(KeysToTheGame, ThePlayersSequenceAfterTypingAMazeNumber) {
    auto window = threeMazes();
    window.tick();
    const std::string files = mazeFiles(window);
    clickInto(window->edtMN);
    window.key(Qt::Key_1);
    ASSERT_EQ(window.game().MazeNo, 1);
    EXPECT_TRUE(window->edtMN->hasFocus()) << "digits stay with the number box";

    window.keys("rr");
    EXPECT_EQ(window.game().StepCount, 2);
    EXPECT_TRUE(boardHasKeys(window)) << "a direction key turns the player to the board";
    window.key(Qt::Key_H);
    EXPECT_TRUE(window->Session.hint->Message().isVisible());
    window.key(Qt::Key_Backspace);
    EXPECT_EQ(window.game().StepCount, 1);
    window.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.game().StepCount, 0);

    EXPECT_EQ(window.game().MazeNo, 1);
    EXPECT_EQ(window->edtMN->Text(), QStringLiteral("1"));
    EXPECT_EQ(mazeFiles(window), files);
}

TEST(KeysToTheGame, AClickOnTheBoardTakesTheKeysBack) {
    auto window = threeMazes();
    window.tick();
    clickInto(window->Maxstep);
    QTest::mouseClick(window->Client(), Qt::LeftButton, {}, {32 + 24, 32 + 3 * 48 + 24}); // a wall
    EXPECT_TRUE(boardHasKeys(window));
    window.key(Qt::Key_Backspace);
    EXPECT_EQ(window->Maxstep->Text(), QStringLiteral("100"));
}

TEST(KeysToTheGame, ANumberBoxStillTypesThroughTheWindowsKeys) {
    auto window = threeMazes();
    window.tick();
    clickInto(window->Maxstep);
    window->Maxstep->deselect();
    window->Maxstep->end(false);
    const struct {
        Qt::Key key;
        std::int32_t limit;
    } keystrokes[] = {{Qt::Key_Backspace, 10}, {Qt::Key_Backspace, 1}, {Qt::Key_Backspace, 1},
                      {Qt::Key_2, 2},          {Qt::Key_5, 25},        {Qt::Key_0, 250}};
    for (const auto& keystroke : keystrokes) {
        SCOPED_TRACE(keystroke.limit);
        // A limit no keystroke gives: the file shows whether the keystroke wrote it.
        window.folder().writeMaze(2, ThreeMazesRoom, 999);
        window.key(keystroke.key);
        EXPECT_EQ(window.folder().readNumbers("data/M2.mzf"),
                  mazeRecord(ThreeMazesRoom, keystroke.limit, 2));
    }
    EXPECT_EQ(window->Maxstep->Text(), QStringLiteral("250"));
    EXPECT_TRUE(window->Maxstep->hasFocus());
}

// A shortcut pressed while a number box has the focus: its command runs, the box and the maze
// files stay as they were, and the board has the keys after it.
struct BoxKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::function<void(GameWindow&)> before;
    std::function<void(GameWindow&)> check; // the command ran
};

void PrintTo(const BoxKey& key, std::ostream* out) {
    *out << key.name;
}

const std::vector<BoxKey> BoxKeys = {
    {"CtrlZ", Qt::Key_Z, Qt::ControlModifier, nullptr,
     [](GameWindow& w) { EXPECT_EQ(w.game().StepCount, 0); }},
    {"CtrlY", Qt::Key_Y, Qt::ControlModifier, nullptr,
     [](GameWindow& w) { EXPECT_EQ(w.game().StepCount, 2); }},
    {"CtrlShiftZ", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, nullptr,
     [](GameWindow& w) { EXPECT_EQ(w.game().StepCount, 2); }},
    {"H", Qt::Key_H, Qt::NoModifier, nullptr,
     [](GameWindow& w) { EXPECT_TRUE(w->Session.hint->Message().isVisible()); }},
    {"F2", Qt::Key_F2, Qt::NoModifier, nullptr,
     [](GameWindow& w) {
         EXPECT_EQ(w.game().StepCount, 0);
         EXPECT_EQ(w.game().ManX, 3);
     }},
    {"CtrlR", Qt::Key_R, Qt::ControlModifier, nullptr,
     [](GameWindow& w) { EXPECT_EQ(w.game().ManX, 3); }},
    {"PageUp", Qt::Key_PageUp, Qt::NoModifier, nullptr,
     [](GameWindow& w) { EXPECT_EQ(w.game().MazeNo, 1); }},
    {"PageDown", Qt::Key_PageDown, Qt::NoModifier, nullptr,
     [](GameWindow& w) { EXPECT_EQ(w.game().MazeNo, 3); }},
    {"CtrlMinus", Qt::Key_Minus, Qt::ControlModifier, nullptr,
     [](GameWindow& w) { EXPECT_GT(w->Options.Get(ZoomScale), 0.0) << "a zoom chosen"; }},
    {"CtrlS", Qt::Key_S, Qt::ControlModifier,
     [](GameWindow& w) { w.dialogAnswers.push_back(w.folder().file("data/mine.mzf")); },
     [](GameWindow& w) {
         EXPECT_EQ(w.dialogsShown, 1);
         EXPECT_EQ(w.folder().readNumbers("data/mine.mzf").at(1), 1) << "steps saved";
     }},
    {"CtrlO", Qt::Key_O, Qt::ControlModifier,
     [](GameWindow& w) {
         w.folder().writeText("data/mine.mzf", numberLines(mazeRecord(ThreeMazesRoom, 7, 2)));
         w.dialogAnswers.push_back(w.folder().file("data/mine.mzf"));
     },
     [](GameWindow& w) {
         EXPECT_EQ(w.dialogsShown, 1);
         EXPECT_EQ(w.game().StepCount, 7) << "the file's second line";
     }},
};

class ShortcutInANumberBox : public ::testing::TestWithParam<std::tuple<const char*, BoxKey>> {};

TEST_P(ShortcutInANumberBox, RunsItsCommandAndLeavesTheBox) {
    const auto& [boxName, key] = GetParam();
    auto window = threeMazes();
    window.tick();
    TEdit* box = std::string(boxName) == "edtMN" ? window->edtMN : window->Maxstep;
    window.keys("rr");
    window->UndoClick(); // one step made, one to make again
    if (key.before) key.before(window);
    const std::string files = mazeFiles(window);
    clickInto(box);

    window.key(key.key, key.modifiers);
    key.check(window);
    // The box shows what the game holds, as after any command.
    const std::int32_t shown = box == window->edtMN ? window.game().MazeNo : 100;
    EXPECT_EQ(box->Text(), QString::number(shown));
    EXPECT_EQ(mazeFiles(window), files);
    EXPECT_TRUE(boardHasKeys(window));
}

INSTANTIATE_TEST_SUITE_P(Keys, ShortcutInANumberBox,
                         ::testing::Combine(::testing::Values("edtMN", "Maxstep"),
                                            ::testing::ValuesIn(BoxKeys)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Keys of the numeric keypad: with Num Lock off its 9 and 3 are Page Up and Page Down, its 4, 8,
// 6 and 2 the arrows; with Num Lock on they are digits. Only the direction keys reach the game.
struct KeypadKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int manX, manY; // where the man stands after it, from (3, 3)
};

void PrintTo(const KeypadKey& key, std::ostream* out) {
    *out << key.name;
}

class Keypad : public ::testing::TestWithParam<KeypadKey> {};

TEST_P(Keypad, MovesTheManOrDoesNothing) {
    const KeypadKey& key = GetParam();
    auto window = threeMazes();
    window.tick();
    const double scale = window->Scale();
    const std::string files = mazeFiles(window);
    window.key(key.key, key.modifiers | Qt::KeypadModifier);
    EXPECT_EQ(window.game().MazeNo, 2);
    EXPECT_EQ(window.game().ManX, key.manX);
    EXPECT_EQ(window.game().ManY, key.manY);
    EXPECT_EQ(window.game().StepCount, key.manX == 3 && key.manY == 3 ? 0 : 1);
    EXPECT_DOUBLE_EQ(window->Scale(), scale);
    EXPECT_FALSE(window->Session.hint->Message().isVisible());
    EXPECT_EQ(mazeFiles(window), files);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Keypad,
    ::testing::Values(KeypadKey{"Nine_PageUp", Qt::Key_PageUp, Qt::NoModifier, 3, 3},
                      KeypadKey{"Three_PageDown", Qt::Key_PageDown, Qt::NoModifier, 3, 3},
                      KeypadKey{"CtrlPlus", Qt::Key_Plus, Qt::ControlModifier, 3, 3},
                      KeypadKey{"CtrlMinus", Qt::Key_Minus, Qt::ControlModifier, 3, 3},
                      KeypadKey{"CtrlZero", Qt::Key_0, Qt::ControlModifier, 3, 3},
                      KeypadKey{"Four_Left", Qt::Key_Left, Qt::NoModifier, 2, 3},
                      KeypadKey{"Four", Qt::Key_4, Qt::NoModifier, 2, 3},
                      KeypadKey{"Eight", Qt::Key_8, Qt::NoModifier, 3, 2},
                      KeypadKey{"Six", Qt::Key_6, Qt::NoModifier, 4, 3},
                      KeypadKey{"Two_IntoTheWall", Qt::Key_2, Qt::NoModifier, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeysToTheGame, AMenuClosedWithEscapeLeavesTheKeysToTheGame) {
    auto window = threeMazes();
    window.tick();
    QMenuBar* bar = window->menuBar();
    QMenu* options = window->OptionMenu->Menu().Menu();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(options->menuAction()).center());
    ASSERT_TRUE(options->isVisible());
    QTest::keyClick(options, Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_FALSE(options->isVisible());

    window.keys("rru");
    const QWidget* popup = QApplication::activePopupWidget();
    if (popup) const_cast<QWidget*>(popup)->close();
    EXPECT_EQ(popup, nullptr) << "a menu opened";
    EXPECT_EQ(window.game().StepCount, 3);
    EXPECT_EQ(window.game().ManX, 5);
    EXPECT_EQ(window.game().ManY, 2);
    EXPECT_TRUE(boardHasKeys(window));
}

} // namespace
} // namespace kelmo::testing

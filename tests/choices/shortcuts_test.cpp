// SPDX-License-Identifier: MIT
// Every shortcut reaches its command and is shown beside it in its menu.

// own
#include "game_window.h"

// Qt
#include <QKeySequence>

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// Each table entry is run in a fresh three-maze window: an optional preparation, one key press,
// then a check of the game's state. The same test then looks the command up by its caption and
// compares the key with the shortcuts of its menu action, so a key that works but is not shown
// fails too. The small preparation and check functions are shared between entries whose keys lead
// to the same command. A separate test presses the page keys past both ends of the maze list.
const std::vector<std::string> Room = {
    "#######", //
    "#     #", //
    "# $ . #", //
    "#  @  #", //
    "#######", //
};

// The game starts on maze 2 of 3, so both Page Up and Page Down have a neighbour to go to. The
// three mazes share one room and a limit of 100 steps.
GameWindow threeMazes() {
    return GameWindow([](PlayFolder& folder) {
        folder.writeSettings(3, 2);
        for (int n = 1; n <= 3; ++n)
            folder.writeMaze(n, Room, 100);
    });
}

// One key and what it must do. An empty before means no preparation, but check is called
// unconditionally and must be set.
struct Shortcut {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* item; // the caption showing it
    std::function<void(GameWindow&)> before;
    std::function<void(GameWindow&)> check;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter in its
// messages.
void PrintTo(const Shortcut& shortcut, std::ostream* out) {
    *out << shortcut.name << " (\"" << shortcut.item << "\")";
}

// The man starts at column 3 of row 3 and walks to column 1. The box is in row 2, so nothing is
// pushed.
void moved(GameWindow& window) {
    window.keys("ll");
}
// Leaves one step taken and one to redo, which is what the redo keys need.
void twoStepsThenBack(GameWindow& window) {
    window.keys("ll");
    window->UndoClick();
}

// Undoing one of the two steps left brings the man from column 1 back to column 2.
void oneStepTaken(GameWindow& window) {
    EXPECT_EQ(window.game().StepCount, 1);
    EXPECT_EQ(window.game().ManX, 2);
}
void twoStepsTaken(GameWindow& window) {
    EXPECT_EQ(window.game().StepCount, 2);
}
// Checks the counter, the man's position and the grid cell separately, as a restart has to bring
// back all three.
void restarted(GameWindow& window) {
    EXPECT_EQ(window.game().StepCount, 0);
    EXPECT_EQ(window.game().ManX, 3);
    EXPECT_EQ(window.game().MazeGrid(3, 3), Man);
}
// The number in the side panel must follow the game's own maze number.
void onMaze(GameWindow& window, int maze) {
    EXPECT_EQ(window.game().MazeNo, maze);
    EXPECT_EQ(window->edtMN->Text().toStdString(), std::to_string(maze));
}

// The leading colons are needed: inside kelmo::testing a plain testing would name this namespace,
// not GoogleTest's.
class Shortcuts : public ::testing::TestWithParam<Shortcut> {};

TEST_P(Shortcuts, ReachTheirCommand) {
    auto window = threeMazes();
    window.tick();
    const Shortcut& shortcut = GetParam();
    // The page keys have no preparation, and calling an empty std::function throws.
    if (shortcut.before) shortcut.before(window);
    window.key(shortcut.key, shortcut.modifiers);
    shortcut.check(window);

    const QKeySequence sequence(QKeyCombination(shortcut.modifiers, shortcut.key));
    TMenuItem* item = window->OptionMenu->Item(QString::fromUtf8(shortcut.item));
    // Saving and loading are not found in OptionMenu by caption, so their items are taken
    // directly. Any other caption that is not found ends up at GmLD, where the shortcut check has
    // to catch it.
    if (!item)
        item =
            std::string(shortcut.item) == "ゲームの保存" ? window->GmSV.get() : window->GmLD.get();
    // An action may hold several shortcuts, as undo does with Ctrl+Z and Backspace, so the key
    // need only be among them.
    EXPECT_TRUE(item->Action()->shortcuts().contains(sequence))
        << "shown beside \"" << shortcut.item << "\"";
}

// The last argument names each case after its entry, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, Shortcuts,
    ::testing::Values(
        Shortcut{"CtrlZ", Qt::Key_Z, Qt::ControlModifier, "一手戻す", moved, oneStepTaken},
        Shortcut{"Backspace", Qt::Key_Backspace, Qt::NoModifier, "一手戻す", moved, oneStepTaken},
        Shortcut{"CtrlY", Qt::Key_Y, Qt::ControlModifier, "一手進める", twoStepsThenBack,
                 twoStepsTaken},
        Shortcut{"CtrlShiftZ", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "一手進める",
                 twoStepsThenBack, twoStepsTaken},
        Shortcut{"H", Qt::Key_H, Qt::NoModifier, "ヒント", moved,
                 [](GameWindow& w) { EXPECT_TRUE(w->Session.hint->Message().isVisible()); }},
        Shortcut{"F2", Qt::Key_F2, Qt::NoModifier, "やり直し", moved, restarted},
        Shortcut{"CtrlR", Qt::Key_R, Qt::ControlModifier, "やり直し", moved, restarted},
        Shortcut{"PageUp", Qt::Key_PageUp, Qt::NoModifier, "前の迷路", nullptr,
                 [](GameWindow& w) { onMaze(w, 1); }},
        Shortcut{"PageDown", Qt::Key_PageDown, Qt::NoModifier, "次の迷路", nullptr,
                 [](GameWindow& w) { onMaze(w, 3); }},
        Shortcut{"CtrlS", Qt::Key_S, Qt::ControlModifier, "ゲームの保存",
                 [](GameWindow& w) {
                     // Two steps are taken first, so that the saved step count differs from that
                     // of an untouched maze.
                     moved(w);
                     w.dialogAnswers.push_back(w.folder().file("data/G2.mzf"));
                 },
                 [](GameWindow& w) {
                     EXPECT_EQ(w.dialogsShown, 1);
                     EXPECT_EQ(w.folder().readNumbers("data/G2.mzf").at(1), 2) << "steps saved";
                 }},
        Shortcut{"CtrlO", Qt::Key_O, Qt::ControlModifier, "ゲームの展開",
                 [](GameWindow& w) {
                     // The file is written with 7 steps, a count that no key press in this case
                     // could produce, so finding it proves that the file was loaded.
                     w.folder().writeText("data/G2.mzf", numberLines(mazeRecord(Room, 7, 2)));
                     w.dialogAnswers.push_back(w.folder().file("data/G2.mzf"));
                 },
                 [](GameWindow& w) {
                     EXPECT_EQ(w.dialogsShown, 1);
                     EXPECT_EQ(w.game().StepCount, 7) << "the file's second line";
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// From maze 2 the first Page Down reaches 3 and the second must change nothing. Going back, two
// presses reach maze 1 and the third must change nothing.
TEST(Shortcuts, PageKeysStopAtTheEndsOfTheMazeList) {
    auto window = threeMazes();
    window.tick();
    window.key(Qt::Key_PageDown);
    window.key(Qt::Key_PageDown);
    onMaze(window, 3);
    window.key(Qt::Key_PageUp);
    window.key(Qt::Key_PageUp);
    window.key(Qt::Key_PageUp);
    onMaze(window, 1);
}

} // namespace
} // namespace kelmo::testing

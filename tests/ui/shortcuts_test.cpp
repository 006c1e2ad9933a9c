// SPDX-License-Identifier: MIT
// Every shortcut reaches its command and is shown beside it in its menu.

// own
#include "game_window.h"
#include "three_mazes.h"

// Qt
#include <QKeySequence>

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// The menu item that shows a shortcut: an item of "オプション" or a file command.
class ShownBeside {
public:
    // Both constructors are left implicit so that a table row can give OptionItem::Undo or
    // &TKelmo::GmSV directly as its fourth value.
    ShownBeside(OptionItem option) : option_(option) {}
    ShownBeside(std::unique_ptr<TMenuItem> TKelmo::*fileCommand) : fileCommand_(fileCommand) {}

    // A file command, when set, takes precedence. Without one the option is looked up in the
    // window's option menu, so option_ is read only for rows built from an OptionItem.
    TMenuItem* in(TKelmo& window) const {
        return fileCommand_ ? (window.*fileCommand_).get() : window.OptionMenu->Item(option_);
    }

private:
    OptionItem option_{};
    // A pointer to the member, not to an item, because the table is built before the window whose
    // item it names. The window is supplied later, through in().
    std::unique_ptr<TMenuItem> TKelmo::*fileCommand_ = nullptr;
};

// One row of the table: the test runs before, presses the key with its modifiers, runs check, and
// then looks for the same keys on the item's action.
struct Shortcut {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    ShownBeside item;
    // May be empty, as in the PageUp and PageDown rows, which pass nullptr. The check is called
    // untested, so every row must have one.
    std::function<void(GameWindow&)> before;
    std::function<void(GameWindow&)> check;
};

// GoogleTest finds this by argument lookup and prints the name of a failing row instead of its raw
// bytes.
void PrintTo(const Shortcut& shortcut, std::ostream* out) {
    *out << shortcut.name;
}

// In the three mazes the man starts at column 3, so two steps left bring him to column 1 with a
// count of 2.
void moved(GameWindow& window) {
    window.keys("ll");
}
void twoStepsThenBack(GameWindow& window) {
    window.keys("ll");
    // Undoes by a direct call, so a broken undo key cannot fail the redo rows.
    window->UndoClick();
}

// After "ll" and one undo the count falls from 2 to 1 and the man goes back from column 1 to
// column 2.
void oneStepTaken(GameWindow& window) {
    EXPECT_EQ(window.game().StepCount, 1);
    EXPECT_EQ(window.game().ManX, 2);
}
void twoStepsTaken(GameWindow& window) {
    EXPECT_EQ(window.game().StepCount, 2);
}
// Column 3 of row 3 is where ThreeMazesRoom places the man.
void restarted(GameWindow& window) {
    EXPECT_EQ(window.game().StepCount, 0);
    EXPECT_EQ(window.game().ManX, 3);
    EXPECT_EQ(window.game().MazeGrid(3, 3), Man);
}
// Looks at the game's number and at the edit field's text, which could otherwise drift apart.
void onMaze(GameWindow& window, int maze) {
    EXPECT_EQ(window.game().MazeNo, maze);
    EXPECT_EQ(window->edtMN->Text().toStdString(), std::to_string(maze));
}

class Shortcuts : public ::testing::TestWithParam<Shortcut> {};

TEST_P(Shortcuts, ReachTheirCommand) {
    auto window = threeMazes();
    window.tick();
    const Shortcut& shortcut = GetParam();
    if (shortcut.before) shortcut.before(window);
    window.key(shortcut.key, shortcut.modifiers);
    shortcut.check(window);

    // An item may carry several shortcuts, as Undo does with Ctrl+Z and Backspace, so the sequence
    // has to be among them rather than be the only one.
    const QKeySequence sequence(QKeyCombination(shortcut.modifiers, shortcut.key));
    const TMenuItem* item = shortcut.item.in(*window);
    EXPECT_TRUE(item->Action()->shortcuts().contains(sequence))
        << "shown beside \"" << item->Source().toStdString() << "\"";
}

// The names become part of the test names, where GoogleTest takes only letters, digits and
// underscores and needs each to be unique: hence "CtrlZ" without a plus sign.
INSTANTIATE_TEST_SUITE_P(
    Keys, Shortcuts,
    ::testing::Values(
        Shortcut{"CtrlZ", Qt::Key_Z, Qt::ControlModifier, OptionItem::Undo, moved, oneStepTaken},
        Shortcut{"Backspace", Qt::Key_Backspace, Qt::NoModifier, OptionItem::Undo, moved,
                 oneStepTaken},
        Shortcut{"CtrlY", Qt::Key_Y, Qt::ControlModifier, OptionItem::Redo, twoStepsThenBack,
                 twoStepsTaken},
        Shortcut{"CtrlShiftZ", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, OptionItem::Redo,
                 twoStepsThenBack, twoStepsTaken},
        Shortcut{"H", Qt::Key_H, Qt::NoModifier, OptionItem::Hint, moved,
                 [](GameWindow& w) { EXPECT_TRUE(w->Session.hint->Message().isVisible()); }},
        Shortcut{"F2", Qt::Key_F2, Qt::NoModifier, OptionItem::Restart, moved, restarted},
        Shortcut{"CtrlR", Qt::Key_R, Qt::ControlModifier, OptionItem::Restart, moved, restarted},
        Shortcut{"PageUp", Qt::Key_PageUp, Qt::NoModifier, OptionItem::PreviousMaze, nullptr,
                 [](GameWindow& w) { onMaze(w, 1); }},
        Shortcut{"PageDown", Qt::Key_PageDown, Qt::NoModifier, OptionItem::NextMaze, nullptr,
                 [](GameWindow& w) { onMaze(w, 3); }},
        Shortcut{"CtrlS", Qt::Key_S, Qt::ControlModifier, &TKelmo::GmSV,
                 [](GameWindow& w) {
                     moved(w);
                     // The answer is queued before the key is pressed, so it is there when the
                     // dialog asks for a file.
                     w.dialogAnswers.push_back(w.folder().file("data/G2.mzf"));
                 },
                 [](GameWindow& w) {
                     EXPECT_EQ(w.dialogsShown, 1);
                     // The second line of the file holds the step count, 2 after the two steps of
                     // moved().
                     EXPECT_EQ(w.folder().readNumbers("data/G2.mzf").at(1), 2) << "steps saved";
                 }},
        Shortcut{"CtrlO", Qt::Key_O, Qt::ControlModifier, &TKelmo::GmLD,
                 [](GameWindow& w) {
                     // No step is played in this case, so the 7 looked for afterwards can only
                     // come from this file.
                     w.folder().writeText("data/G2.mzf",
                                          numberLines(mazeRecord(ThreeMazesRoom, 7, 2)));
                     w.dialogAnswers.push_back(w.folder().file("data/G2.mzf"));
                 },
                 [](GameWindow& w) {
                     EXPECT_EQ(w.dialogsShown, 1);
                     EXPECT_EQ(w.game().StepCount, 7) << "the file's second line";
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Shortcuts, PageKeysStopAtTheEndsOfTheMazeList) {
    auto window = threeMazes();
    window.tick();
    // Play starts at maze 2: the first press reaches maze 3 and the second has to stay there.
    window.key(Qt::Key_PageDown);
    window.key(Qt::Key_PageDown);
    onMaze(window, 3);
    // Down from 3 to 2, then to 1, and the third press must neither wrap round nor leave the list.
    window.key(Qt::Key_PageUp);
    window.key(Qt::Key_PageUp);
    window.key(Qt::Key_PageUp);
    onMaze(window, 1);
}

} // namespace
} // namespace kelmo::testing

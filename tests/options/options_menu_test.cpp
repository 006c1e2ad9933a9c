// SPDX-License-Identifier: MIT
// The seventh menu and the options store: where the menu stands, what its check items show, and
// that a choice is written to the player's options file at once and read at the next start.

// own
#include "game_window.h"
#include "options/option_values.h"

// GoogleTest
#include <gtest/gtest.h>

// Qt
#include <QFile>
#include <QMenuBar>
#include <QStandardPaths>

namespace kelmo::testing {
namespace {

// Checks the option menu through a live GameWindow: its place in the menu bar, its captions and
// their order, the marks a fresh start shows and what clicking does. Clicks go through the menu
// items; results are read from the QAction behind an item (checked, enabled) and from the window's
// Showing, so the player's choice and what is in effect are compared apart. The last test follows
// one choice out to the options file and back through a second main window on the same play
// folder.
constexpr OptionItem StoredBoxItem = OptionItem::StoredBoxMark;
constexpr OptionItem OutsideItem = OptionItem::EmptyOutsideWalls;
constexpr OptionItem OriginalItem = OptionItem::OriginalLook;

// Keeps the order of the actions and stands "-" for a separator, so a comparison pins positions as
// well as captions.
QStringList texts(const QList<QAction*>& actions) {
    QStringList result;
    for (const QAction* action : actions)
        result << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

// The tests read the mark and the enabled state from this QAction; clicks go through the item
// itself.
QAction* action(GameWindow& window, OptionItem id) {
    return window->OptionMenu->Item(id)->Action();
}

TEST(OptionsMenu, IsTheSeventhMenuAfterTheCharacterTool) {
    GameWindow window;
    EXPECT_EQ(texts(window->menuBar()->actions()),
              QStringList({"ファイル関連", "画面", "キャラクタ", "サウンド", "ゲーム編集",
                           "キャラクタツール", "オプション"}));
}

TEST(OptionsMenu, EachItemIsFoundByItsNameAndShowsItsCaptionInOrder) {
    // The rows stand in menu order, because the expected list is built from them as they come. A
    // new top-level item needs its row at the matching place.
    const struct {
        OptionItem id;
        const char* caption;
    } items[] = {
        {OptionItem::ZoomIn, "拡大"},
        {OptionItem::ZoomOut, "縮小"},
        {OptionItem::ZoomFit, "画面に合わせる"},
        {OptionItem::FullScreen, "全画面表示"},
        {OptionItem::StoredBoxMark, "格納した荷物に印"},
        {OptionItem::EmptyOutsideWalls, "壁の外を背景色に"},
        {OptionItem::BoardFillsWindow, "盤面を大きく表示"},
        {OptionItem::DeadFloorShade, "行き止まりの床を薄く"},
        {OptionItem::LostBoxMark, "動かせない荷物に印"},
        {OptionItem::SolvabilityLight, "解けるかどうかのランプ"},
        {OptionItem::OriginalLook, "原作どおりの表示"},
        {OptionItem::Undo, "一手戻す"},
        {OptionItem::Redo, "一手進める"},
        {OptionItem::Hint, "ヒント"},
        {OptionItem::TryMaze, "試しに遊ぶ"},
        {OptionItem::Restart, "やり直し"},
        {OptionItem::MazeList, "迷路一覧"},
        {OptionItem::PreviousMaze, "前の迷路"},
        {OptionItem::NextMaze, "次の迷路"},
        {OptionItem::ResetMaze, "この迷路を元に戻す"},
        {OptionItem::OpenLevelFile, "迷路集を開く…"},
        {OptionItem::SaveLevelFile, "迷路集として保存…"},
        {OptionItem::PasteMazes, "迷路を貼り付け"},
        {OptionItem::CopyMaze, "迷路をコピー"},
        {OptionItem::CopySolution, "解答をコピー"},
        {OptionItem::Japanese, "日本語"},
        {OptionItem::English, "English"},
        {OptionItem::HowToPlay, "遊び方"},
    };
    GameWindow window;
    QStringList shown;
    // Separators and entries that open a submenu are left out, and submenus are not entered, so
    // only items placed directly in this menu are compared.
    for (QAction* item : window->OptionMenu->Menu().Menu()->actions())
        if (!item->isSeparator() && !item->menu()) shown << item->text();
    QStringList expected;
    for (const auto& item : items) {
        SCOPED_TRACE(item.caption);
        expected << QString::fromUtf8(item.caption);
        // The list comparison at the end sees only visible order. This check ties each identifier
        // to its caption: two identifiers swapped with each other would pass there and fail here.
        EXPECT_EQ(window->OptionMenu->Item(item.id)->Source(), QString::fromUtf8(item.caption));
    }
    EXPECT_EQ(shown, expected) << "the menu shows every item once, in this order";
}

TEST(OptionsMenu, DisplayOptionsStartOnAndTheOriginalLookOff) {
    GameWindow window;
    EXPECT_TRUE(action(window, StoredBoxItem)->isChecked());
    EXPECT_TRUE(action(window, OutsideItem)->isChecked());
    EXPECT_FALSE(action(window, OriginalItem)->isChecked());
    // Showing takes the option itself, while OptionItem names the menu entry; the two share names
    // such as StoredBoxMark but are different types.
    EXPECT_TRUE(window->Showing(StoredBoxMark));
    EXPECT_TRUE(window->Showing(EmptyOutsideWalls));
    for (OptionItem warning :
         {OptionItem::DeadFloorShade, OptionItem::LostBoxMark, OptionItem::SolvabilityLight})
        EXPECT_TRUE(action(window, warning)->isChecked());
    EXPECT_TRUE(window->Showing(DeadFloorShade));
    EXPECT_TRUE(window->Showing(LostBoxMark));
    EXPECT_TRUE(window->Showing(SolvabilityLight));
}

TEST(OptionsMenu, TheOriginalLookTurnsTheDisplayOptionsOffAndKeepsTheirChoices) {
    GameWindow window;
    // One option is switched off by hand first. Without that, a return to the defaults could not
    // be told from a return to the player's own choices, since both options start on.
    window->OptionMenu->Item(OutsideItem)->Click();
    window->OptionMenu->Item(OriginalItem)->Click();
    EXPECT_TRUE(action(window, OriginalItem)->isChecked());
    // Nobody clicked this option, so its false comes from the original look alone.
    EXPECT_FALSE(window->Showing(StoredBoxMark));
    EXPECT_FALSE(window->Showing(EmptyOutsideWalls));
    EXPECT_FALSE(action(window, StoredBoxItem)->isEnabled()) << "no effect while the original look";
    EXPECT_FALSE(action(window, OutsideItem)->isEnabled());
    EXPECT_FALSE(action(window, OptionItem::SolvabilityLight)->isEnabled());
    EXPECT_FALSE(window->Showing(SolvabilityLight));

    // The second click takes the original look off again.
    window->OptionMenu->Item(OriginalItem)->Click();
    EXPECT_TRUE(action(window, StoredBoxItem)->isEnabled());
    EXPECT_TRUE(window->Showing(StoredBoxMark)) << "the player's own choices come back";
    EXPECT_FALSE(window->Showing(EmptyOutsideWalls));
}

TEST(OptionsStore, AChoiceIsWrittenAtOnceAndReadAtTheNextStart) {
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/kelmo/kelmo.conf");
    // An ASSERT, not an EXPECT: when it fails the test ends before a window exists and before a
    // click can write to that file.
    ASSERT_TRUE(file.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")))
        << "tests keep away from the player's own options: " << file.toStdString();
    GameWindow window;
    window->OptionMenu->Item(StoredBoxItem)->Click();

    // The window is still open here, so the choice must have reached the disk with the click and
    // cannot have waited for closing.
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << file.toStdString();
    // The option starts on, so a single click has to write false.
    EXPECT_TRUE(written.readAll().contains("storedBoxMark=false"));

    TKelmo next(window.folder().path()); // the next start, in the same play folder
    EXPECT_FALSE(next.OptionMenu->Item(StoredBoxItem)->Action()->isChecked());
    EXPECT_FALSE(next.Showing(StoredBoxMark));
    // This option was never clicked: the write changed the one choice and left its neighbour on.
    EXPECT_TRUE(next.Showing(EmptyOutsideWalls));
}

} // namespace
} // namespace kelmo::testing

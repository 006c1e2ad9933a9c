// SPDX-License-Identifier: MIT
// The main menu as designed: its menus and items in order, each item the component of its name,
// and the items without a handler doing nothing.

// own
#include "game_window.h"

// Qt
#include <QMenuBar>

// GoogleTest
#include <gtest/gtest.h>

// std
#include <vector>

namespace kelmo::testing {
namespace {

// Ties an item of the window to the caption it must show. The pointer is borrowed from the
// window's own unique_ptr, so a list of these is good only while that window lives.
struct ShownItem {
    TMenuItem* item;
    const char* caption;
};

// The items a menu shows, top to bottom, are exactly these, with these captions.
void expectMenu(const TMenu& menu, const char* caption, const std::vector<ShownItem>& items) {
    SCOPED_TRACE(caption);
    EXPECT_EQ(menu.Caption(), QString::fromUtf8(caption));
    const QList<QAction*> shown = menu.Menu()->actions();
    // The loop below indexes the shown actions by the place in the expected list, so a shorter
    // menu would be read past its end. The assertion returns from this helper alone, and the test
    // goes on to its next menu.
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(items.size()));
    for (std::size_t place = 0; place < items.size(); ++place) {
        SCOPED_TRACE(items[place].caption);
        // Comparing actions by address tells apart items that share a caption: "サイズ変更" stands for
        // both Size and N1, and "キャンセル" for both cancel and ccansel.
        EXPECT_EQ(shown[static_cast<qsizetype>(place)], items[place].item->Action());
        EXPECT_EQ(items[place].item->Caption(), QString::fromUtf8(items[place].caption));
    }
}

TEST(MainMenu, ShowsEachDocumentedMenuWithItsItemsInOrder) {
    GameWindow window;
    QStringList menus;
    for (const QAction* menu : window->menuBar()->actions())
        menus << menu->text();
    // Takes the first six titles alone, so a menu placed after them does not fail this check,
    // while one inserted among them does.
    EXPECT_EQ(menus.mid(0, 6), QStringList({"ファイル関連", "画面", "キャラクタ", "サウンド",
                                            "ゲーム編集", "キャラクタツール"}));

    TKelmo& w = *window;
    expectMenu(*w.K1, "ファイル関連",
               {{w.GmSV.get(), "ゲームの保存"},
                {w.GmLD.get(), "ゲームの展開"},
                {w.Simei.get(), "ゲーム指名"},
                {w.Exit1.get(), "終了"}});
    expectMenu(*w.AutoLD, "画面",
               {{w.init.get(), "初期状態"},
                {w.You.get(), "キャラクタ"},
                {w.AutoChange.get(), "サウンド"},
                {w.Disp.get(), "スイッチ"}});
    expectMenu(*w.K6, "ゲーム編集",
               {{w.Maze.get(), "迷路設計"},
                {w.Item.get(), "荷物配置"},
                {w.Man.get(), "人の配置"},
                {w.Size.get(), "サイズ変更"},
                {w.New.get(), "新規パターン"},
                {w.Basho.get(), "格納置場"},
                {w.Nsave.get(), "名前を指定して保存"},
                {w.AutoExit.get(), "終了（自動保存）"},
                {w.cancel.get(), "キャンセル"}});
    expectMenu(*w.K2, "キャラクタツール",
               {{w.create.get(), "キャラクタ作成"},
                {w.namesave.get(), "名前を付けて保存"},
                {w.overright.get(), "上書き保存"},
                {w.ccansel.get(), "キャンセル"},
                {w.N1.get(), "サイズ変更"}});
}

TEST(MainMenu, ItemsWithoutAHandlerDoNothing) {
    auto window = startOn(Yard);
    window.tick();
    window.keys("l");
    // A copy, not a reference: the comparisons below would otherwise hold the live state against
    // itself and pass whatever a click changed.
    const GameState before = window.game();
    for (TMenuItem* item : {window->init.get(), window->overright.get()}) {
        SCOPED_TRACE(item->Caption().toStdString());
        item->Click();
        EXPECT_EQ(window.game().StepCount, before.StepCount);
        EXPECT_EQ(window.game().ManX, before.ManX);
        EXPECT_EQ(window.game().ThemeNo, before.ThemeNo);
        EXPECT_EQ(window.game().MusicTrack, before.MusicTrack);
        EXPECT_EQ(window.game().EditArmed, 0) << "no editor armed";
        EXPECT_TRUE(window->PanelEdit->isHidden());
    }
    // Checked after both clicks, since an item that does nothing must not raise an error box
    // either.
    EXPECT_TRUE(window.errors.empty());
}

} // namespace
} // namespace kelmo::testing

// SPDX-License-Identifier: MIT
// With the display options on, the theme and the tune in play carry a check mark in "キャラクタ"
// and "サウンド"; the classic look shows both menus without marks, as they always were.

// own
#include "game_window.h"
#include "options/option_values.h"

// GoogleTest
#include <gtest/gtest.h>

// Qt
#include <QMenu>

namespace kelmo::testing {
namespace {

// The captions of a menu's marked items as the menu shows them when it opens; "-" for a menu with
// no item that can carry a mark, so no room for marks at all.
std::string marked(QMenu* menu) {
    emit menu->aboutToShow();
    std::string found;
    bool checkable = false;
    for (const QAction* action : menu->actions()) {
        checkable = checkable || action->isCheckable();
        if (action->isChecked())
            found += (found.empty() ? "" : ", ") + action->text().toStdString();
    }
    return checkable ? found : "-";
}

class ChoiceMarks : public ::testing::Test {
protected:
    void TearDown() override { OptionsStore().Clear(); }
};

TEST_F(ChoiceMarks, TheThemeAndTuneInPlayAreMarkedUnlessTheLookIsClassic) {
    GameWindow window;
    QMenu* themes = window->Caractor->Menu();
    QMenu* tunes = window->N2->Menu();
    // Start-up: theme 4 and track 24.
    EXPECT_EQ(marked(themes), "エルザ雪の女王");
    EXPECT_EQ(marked(tunes), "クモの踊り");

    window->Neko->Click();
    window->N9->Click();
    EXPECT_EQ(marked(themes), "ネコ");
    EXPECT_EQ(marked(tunes), "ノラネコのご飯");
    window->You->Click(); // the next theme in turn
    EXPECT_EQ(marked(themes), "レディ");
    window->imomusi1->Click(); // an item that plays nothing leaves the tune as it was
    EXPECT_EQ(marked(tunes), "ノラネコのご飯");
    window->N6->Click(); // the tune two items play carries both marks
    EXPECT_EQ(marked(tunes), "ミルテちゃんのテーマ, ミルテちゃん");

    window->OptionMenu->Item(OptionItem::OriginalLook)->Click();
    EXPECT_EQ(marked(themes), "-");
    EXPECT_EQ(marked(tunes), "-");
    window->OptionMenu->Item(OptionItem::OriginalLook)->Click();
    EXPECT_EQ(marked(themes), "レディ");
    EXPECT_TRUE(window.errors.empty());
}

} // namespace
} // namespace kelmo::testing

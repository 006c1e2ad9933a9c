// SPDX-License-Identifier: MIT
// Every control of the side panel and every menu item says what it does when the pointer rests on
// it, in the language chosen, whichever look is on.

// own
#include "caption_check.h"
#include "game_window.h"
#include "options/option_values.h"
#include "platform/translation.h"

// GoogleTest
#include <gtest/gtest.h>

// Qt
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace kelmo::testing {
namespace {

// The tip a control shows: its own, or that of the box it lies in (as Qt shows it).
QString tipOf(const QWidget* control, const QWidget* panel) {
    for (; control && control != panel; control = control->parentWidget())
        if (!control->toolTip().isEmpty()) return control->toolTip();
    return {};
}

// Every item of a menu and of its submenus (a submenu's own item included).
void missingMenuTips(const QMenu& menu, bool (*fits)(const QString& tip), QStringList& missing) {
    if (!menu.toolTipsVisible()) missing << menu.title() + ": tips not shown";
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        // Without a tip of its own, an item's tip is its caption.
        if (!fits(action->toolTip()) || action->toolTip() == action->text())
            missing << action->text() + ": " + action->toolTip();
        if (action->menu()) missingMenuTips(*action->menu(), fits, missing);
    }
}

// Each control and item without a fitting tip, as "name: tip".
QStringList missingTips(TKelmo& window, bool (*fits)(const QString& tip)) {
    QStringList missing;
    for (const QWidget* control : window.GroupBox1->findChildren<QWidget*>()) {
        const QString tip = tipOf(control, window.GroupBox1);
        if (!fits(tip))
            missing << QString::fromLatin1(control->metaObject()->className()) + ' ' +
                           control->objectName() + ": " + tip;
    }
    for (const QAction* menu : window.menuBar()->actions())
        if (menu->menu()) missingMenuTips(*menu->menu(), fits, missing);
    return missing;
}

bool japaneseTip(const QString& tip) {
    return !tip.isEmpty() && LeftInJapanese(tip);
}
bool englishTip(const QString& tip) {
    return !tip.isEmpty() && !LeftInJapanese(tip);
}

class ToolTips : public ::testing::Test {
protected:
    void TearDown() override {
        SetLanguage(Language::Japanese);
        OptionsStore().Clear();
    }
};

TEST_F(ToolTips, EveryPanelControlAndMenuItemSaysWhatItDoesInBothLanguages) {
    GameWindow window;
    for (const bool classic : {false, true}) {
        SCOPED_TRACE(classic ? "classic look" : "display options on");
        if (window->Options.Get(OriginalLook) != classic)
            window->OptionMenu->Item(OptionItem::OriginalLook)->Click();
        window->ChooseLanguage(Language::Japanese);
        EXPECT_EQ(missingTips(*window, japaneseTip).join('\n').toStdString(), "");
        EXPECT_EQ(window->BtnMem->toolTip(),
                  QStringLiteral("この位置を迷路の開始位置として保存します"));
        window->ChooseLanguage(Language::English);
        EXPECT_EQ(missingTips(*window, englishTip).join('\n').toStdString(), "");
        EXPECT_EQ(window->BtnMem->toolTip(),
                  QStringLiteral("Saves this position as the maze's start"));
        EXPECT_EQ(window->BtnMem->Caption(), QStringLiteral("Set\nstart"));
    }
    EXPECT_TRUE(window.errors.empty());
}

} // namespace
} // namespace kelmo::testing

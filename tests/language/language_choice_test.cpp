// SPDX-License-Identifier: MIT
// Choosing the language in "オプション": every caption changes at once, nothing moves, the
// window caption and the game stay as they were, and the choice is remembered for the player.

// own
#include "game_window.h"
#include "language/language_choice.h"
#include "platform/translation.h"

// GoogleTest
#include <gtest/gtest.h>

// Qt
#include <QCoreApplication>
#include <QRect>

// std
#include <map>

namespace kelmo::testing {
namespace {

// Switches the language by clicking the option menu's items, then reads back what the window, Qt's
// own texts and the stored options say. One click has to change the current language, every
// caption looked at and the remembered choice together. The language and the options store both
// outlive a window, so the fixture resets the one and clears the other after each test; otherwise
// a later test could start in English. The last test needs no window and covers only the language
// codes.
class LanguageChoice : public ::testing::Test {
protected:
    void TearDown() override {
        SetLanguage(Language::Japanese);
        OptionsStore().Clear();
    }
};

TMenuItem* japanese(TKelmo& window) {
    return window.OptionMenu->Item(OptionItem::Japanese);
}
TMenuItem* english(TKelmo& window) {
    return window.OptionMenu->Item(OptionItem::English);
}

// A button of Qt's own message boxes and file dialogs, as they show it now.
QString qtButton() {
    // Qt looks up its standard button texts under this context. A lookup without a translation
    // returns the source text, so "Cancel" alone proves little; it is the Japanese result that
    // shows Qt's own translation is in use.
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// The keys are the controls' addresses, so two maps can be compared only for the same living
// window. A control added or removed makes them differ, as does one moved or resized.
std::map<const QWidget*, QRect> layoutOf(TKelmo& window) {
    std::map<const QWidget*, QRect> places;
    for (const QWidget* root : window.Roots())
        for (const QWidget* child : root->findChildren<QWidget*>())
            places[child] = child->geometry();
    return places;
}

TEST_F(LanguageChoice, EnglishTakesEffectAtOnceAndJapaneseComesBack) {
    GameWindow window;
    const QString caption = window->windowTitle();
    const auto places = layoutOf(*window);
    EXPECT_EQ(window->OptionMenu->Menu().Caption(), QStringLiteral("オプション"));
    EXPECT_TRUE(japanese(*window)->Action()->isChecked());

    english(*window)->Click();
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(window->BitInit->Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(window->GroupBox3->Caption(), QStringLiteral("Maze No."));
    EXPECT_EQ(window->LblStep->Caption(), QStringLiteral("Max ±10"));
    EXPECT_EQ(window->K1->Caption(), QStringLiteral("File"));
    EXPECT_EQ(window->OptionMenu->Menu().Caption(), QStringLiteral("Options"));
    EXPECT_EQ(window->AutoExit->Caption(), QStringLiteral("Finish (Save)"));
    // A language is offered under its own name, so this caption is the same in both languages.
    EXPECT_EQ(japanese(*window)->Caption(), QStringLiteral("日本語"));
    EXPECT_TRUE(english(*window)->Action()->isChecked());
    EXPECT_FALSE(japanese(*window)->Action()->isChecked());
    EXPECT_EQ(window->windowTitle(), caption) << "the window caption stays as the game writes it";
    EXPECT_EQ(layoutOf(*window), places) << "no control moves or changes size";
    EXPECT_EQ(qtButton(), QStringLiteral("Cancel")) << "Qt's own buttons speak English too";

    japanese(*window)->Click();
    EXPECT_EQ(window->BitInit->Caption(), QStringLiteral("やり直し"));
    EXPECT_EQ(window->K1->Caption(), QStringLiteral("ファイル関連"));
    EXPECT_EQ(window->N6->Caption(), QStringLiteral("ミルテちゃんのテーマ"));
    EXPECT_TRUE(japanese(*window)->Action()->isChecked());
    EXPECT_EQ(qtButton(), QStringLiteral("キャンセル"));
}

TEST_F(LanguageChoice, TheChoiceIsRememberedForThePlayer) {
    EXPECT_EQ(RememberedLanguage(OptionsStore()), Language::Japanese)
        << "Japanese until the player chooses";
    {
        // This window is gone before the choice is read back, so the answer comes from the store
        // and not from a living window.
        GameWindow window;
        english(*window)->Click();
    }
    EXPECT_EQ(RememberedLanguage(OptionsStore()), Language::English);
    // The language is set before the next window is made, which has to come up with English
    // captions and the matching menu item checked.
    SetLanguage(RememberedLanguage(OptionsStore()));
    GameWindow next;
    EXPECT_EQ(next->OutBtn->Caption(), QStringLiteral("Quit"));
    EXPECT_TRUE(english(*next)->Action()->isChecked());
}

TEST_F(LanguageChoice, TheEditorIndicatorFollowsTheLanguageWithItsNumber) {
    GameWindow window;
    // Opens the editor on maze 1, so the indicator shows a text with a number in it. The language
    // click that follows must translate the text around the number and keep the 1.
    window->MazeClick();
    EXPECT_EQ(window->PanelEdit->Caption(), QStringLiteral("編集番号\u3000") + "1");
    english(*window)->Click();
    EXPECT_EQ(window->PanelEdit->Caption(), QStringLiteral("Editing No. 1"));
}

TEST(LanguageCodes, CommandLineNamesEnglishOrJapaneseAndNothingElse) {
    EXPECT_EQ(LanguageFromCode(u"en"), Language::English);
    EXPECT_EQ(LanguageFromCode(u"ja"), Language::Japanese);
    // An unknown or empty code gives no value instead of a default language, so a caller can tell
    // it from a real choice.
    EXPECT_EQ(LanguageFromCode(u"fr"), std::nullopt);
    EXPECT_EQ(LanguageFromCode(u""), std::nullopt);
}

} // namespace
} // namespace kelmo::testing

// SPDX-License-Identifier: MIT
// Every caption of the window has English that fits its control and is no longer Japanese, and the
// check finds the captions that are not.

// own
#include "caption_check.h"
#include "game_window.h"
#include "platform/label.h"
#include "platform/translation.h"

// GoogleTest
#include <gtest/gtest.h>

// Qt
#include <QStringList>

namespace kelmo::testing {
namespace {

std::string lines(const std::vector<QString>& problems) {
    return QStringList(problems.begin(), problems.end()).join('\n').toStdString();
}

// The check over the window's menus and over the controls of its client area.
std::vector<QString> onWindow(std::vector<QString> (*check)(const QWidget&), TKelmo& window) {
    std::vector<QString> problems;
    for (const QWidget* root : window.Roots()) {
        const auto found = check(*root);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

class Captions : public ::testing::Test {
protected:
    void TearDown() override { SetLanguage(Language::Japanese); }
};

TEST_F(Captions, EveryCaptionOfTheWindowHasEnglish) {
    GameWindow window;
    const auto missing = onWindow(CaptionsWithoutEnglish, *window);
    EXPECT_TRUE(missing.empty()) << lines(missing);
}

TEST_F(Captions, EveryEnglishCaptionFitsItsControlAtItsFont) {
    GameWindow window;
    window->ChooseLanguage(Language::English);
    // The editor's indicator with the widest maze number the selector reaches.
    window->PanelEdit->SetCaption(window->PanelEdit->Source(), QStringLiteral("1000"));
    const auto tooWide = onWindow(CaptionsWiderThanControls, *window);
    EXPECT_TRUE(tooWide.empty()) << lines(tooWide);
    window->MazeClick();
    EXPECT_EQ(window->PanelEdit->Caption(), QStringLiteral("Editing No. 1"));
    EXPECT_TRUE(onWindow(CaptionsWiderThanControls, *window).empty());
}

TEST_F(Captions, NoEnglishCaptionIsLeftInJapanese) {
    GameWindow window;
    window->ChooseLanguage(Language::English);
    auto left = onWindow(CaptionsLeftInJapanese, *window);
    if (LeftInJapanese(window->Caption())) left.push_back(window->Caption());
    EXPECT_TRUE(left.empty()) << lines(left);
}

TEST_F(Captions, TheCheckFindsACaptionWithoutEnglishAndOneTooWide) {
    QWidget root;
    TLabel untranslated(&root, QStringLiteral("未訳の見出し"));
    untranslated.resize(200, 20);
    TLabel narrow(&root, QStringLiteral("歩数"));
    narrow.resize(34, 16);
    narrow.setFont(TFont{QStringLiteral("ＭＳ Ｐゴシック"), 16, true}.qfont());
    TLabel latin(&root, QStringLiteral("Kelmo"));
    latin.resize(100, 20);
    EXPECT_TRUE(LeftInJapanese(QStringLiteral("上書き保存")));
    EXPECT_TRUE(LeftInJapanese(QStringLiteral("Ｓave"))) << "a full-width letter";
    EXPECT_FALSE(LeftInJapanese(QStringLiteral("日本語"))) << "a name kept on purpose";
    const auto missing = CaptionsWithoutEnglish(root);
    ASSERT_EQ(missing.size(), 1u) << lines(missing);
    EXPECT_TRUE(missing[0].contains(QStringLiteral("未訳の見出し")));
    SetLanguage(Language::English);
    RetranslateCaptions(&root);
    narrow.setText(QStringLiteral("Steps")); // as a longer word for this caption would show
    const auto tooWide = CaptionsWiderThanControls(root);
    ASSERT_EQ(tooWide.size(), 1u) << lines(tooWide);
    EXPECT_TRUE(tooWide[0].contains(QStringLiteral("Steps")));
}

} // namespace
} // namespace kelmo::testing

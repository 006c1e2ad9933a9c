// SPDX-License-Identifier: MIT
// How to play at the first start: shown once over the board, remembered, closed by the first key
// or click without taking that key from the game, shown again from "オプション" in the language
// chosen, and never in the original look.

// own
#include "game_window.h"
#include "help/how_to_play_panel.h"
#include "options/option_values.h"
#include "platform/label.h"
#include "view/scaled_view.h"

// GoogleTest
#include <gtest/gtest.h>

// Qt
#include <QTest>

namespace kelmo::testing {
namespace {

const std::vector<std::string> Corridor = {
    "#######", //
    "#  @ .#", //
    "#   $ #", //
    "#     #", //
    "#######", //
};

// The player's first start: nothing chosen yet, how to play never shown.
GameWindow firstStart(const std::function<void(OptionsStore&)>& choices = {}) {
    return GameWindow([](PlayFolder& folder) { folder.writeMaze(1, Corridor, 100); },
                      [&](OptionsStore& options) {
                          options.Set(HowToPlaySeen, false);
                          if (choices) choices(options);
                      });
}

bool showing(GameWindow& window) {
    return window->HowToPlay && window->HowToPlay->isVisible();
}

void onALaptop(GameWindow& window) {
    window.tick();
    window->resize(1366 - 2, 768 - 60);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QString shownText(GameWindow& window) {
    QString text;
    for (const TLabel* label : window->HowToPlay->findChildren<TLabel*>())
        text += label->Caption() + QStringLiteral("\n");
    return text;
}

TEST(HowToPlay, ShowsOnceOverTheBoardAtTheFirstStartAndIsRemembered) {
    {
        GameWindow window = firstStart();
        onALaptop(window);
        ASSERT_TRUE(showing(window));
        // Centred over the board area, wholly on it, beside the side panel.
        const QRect board = window->View()->Board().area;
        const QRect panel = window->HowToPlay->geometry();
        EXPECT_TRUE(board.contains(panel)) << "panel " << panel.x() << "," << panel.y() << " "
                                           << panel.width() << "x" << panel.height();
        EXPECT_LE((panel.center() - board.center()).manhattanLength(), 2);
        for (const char* says :
             {"矢印キー", "許容歩数", "Ctrl+Z", "クリック", "ドラッグ", "H で", "F3"})
            EXPECT_TRUE(shownText(window).contains(QString::fromUtf8(says))) << says;
    }
    // Written to the player's options file, which the next start reads.
    EXPECT_TRUE(OptionsStore().Get(HowToPlaySeen));
}

// Light pixels inside a label of the panel, as the panel is painted: its text on the dark blue.
int lightTextPixels(GameWindow& window, const TLabel& label) {
    const QImage shown = window->HowToPlay->grab().toImage();
    const QRect area = label.geometry().intersected(shown.rect());
    int light = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            light += qGray(shown.pixel(x, y)) > 160;
    return light;
}

TEST(HowToPlay, ItsTextReadsLightOnTheDarkPanel) {
    GameWindow window = firstStart();
    onALaptop(window);
    ASSERT_TRUE(showing(window));
    const auto labels = window->HowToPlay->findChildren<TLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    for (const TLabel* label : labels)
        EXPECT_GT(lightTextPixels(window, *label), 50) << label->Caption().toStdString();
}

TEST(HowToPlay, TheFirstKeyClosesItAndStillMovesTheMan) {
    GameWindow window = firstStart();
    onALaptop(window);
    ASSERT_TRUE(showing(window));
    const QWidget* focusBefore = QApplication::focusWidget();
    window.key(Qt::Key_Right);
    EXPECT_FALSE(showing(window));
    EXPECT_EQ(window.game().ManX, 4);
    EXPECT_EQ(window.game().StepCount, 1);
    EXPECT_EQ(QApplication::focusWidget(), focusBefore) << "the panel took the keyboard";
    // A shortcut closes it as well and does its work: Ctrl+Z takes the step back.
    window->HowToPlayClick();
    ASSERT_TRUE(showing(window));
    window.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(showing(window));
    EXPECT_EQ(window.game().ManX, 3);
}

TEST(HowToPlay, AClickOnItClosesItAndPlaysNothing) {
    GameWindow window = firstStart();
    onALaptop(window);
    ASSERT_TRUE(showing(window));
    for (QWidget* where : {static_cast<QWidget*>(window->HowToPlay),
                           static_cast<QWidget*>(window->HowToPlay->findChild<TButton*>())}) {
        window->HowToPlayClick();
        ASSERT_TRUE(showing(window));
        QTest::mouseClick(where, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(showing(window));
    }
    EXPECT_EQ(window.game().StepCount, 0);
    EXPECT_EQ(window.game().ManX, 3);
}

TEST(HowToPlay, TheMenuShowsItAgainInTheLanguageChosen) {
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, Corridor, 100); });
    onALaptop(window);
    EXPECT_FALSE(showing(window)) << "a returning player starts without it";
    window->EnglishClick();
    window->OptionMenu->Item(OptionItem::HowToPlay)->Click();
    ASSERT_TRUE(showing(window));
    const QString text = shownText(window);
    EXPECT_TRUE(text.contains(QStringLiteral("How to play"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("arrow keys"))) << text.toStdString();
    window->JapaneseClick();
}

TEST(HowToPlay, TheOriginalLookNeverShowsItAndKeepsItForLater) {
    GameWindow window = firstStart([](OptionsStore& options) { options.Set(OriginalLook, true); });
    onALaptop(window);
    EXPECT_FALSE(showing(window));
    EXPECT_FALSE(window->Options.Get(HowToPlaySeen));
}

} // namespace
} // namespace kelmo::testing

// SPDX-License-Identifier: MIT
// Background music: the named tracks of the music menu, the next track in turn, the switch, and
// the repeat by the one-second timer.

// own
#include "game_window.h"

// Qt
#include <QTest>

// GoogleTest
#include <gtest/gtest.h>

// std
#include <iterator>

namespace kelmo::testing {
namespace {

using ItemOf = TMenuItem* (*)(TKelmo&);

// The man has one free cell before the box, so a key press to the right is a plain step that
// pushes nothing; the loss test further down relies on that.
GameWindow onSmallMaze() {
    return GameWindow([](PlayFolder& folder) {
        folder.writeMaze(1, {"######", "#@ $.#", "######"}, 100);
    });
}

// The game running with the start-up track playing; ticks come only from the test.
void startPlaying(GameWindow& window) {
    // Zeroed before the first tick by hand, so that no timed tick can restart a track between a
    // test's action and its check.
    window->PTim->SetInterval(0);
    window.tick();
}

// The full path of the file the music player has open. It can still be read once the player has
// stopped, so tests can tell which track was prepared without being played.
std::string musicFile(GameWindow& window) {
    return window->MPly4.OpenedFile();
}
std::string soundFile(GameWindow& window, const char* name) {
    return window.folder().file(std::string("音源/") + name);
}

// Waits for the one-note tune on the music channel to run to its end.
bool musicEnds(GameWindow& window) {
    // A player that has not started is also in mpStopped, so a caller has to check for mpPlaying
    // first, or the wait could end before a note is played.
    return runUntil([&] { return window->MPly4.Mode() == TMPModes::mpStopped; });
}

// One window serves the whole table. Neighbouring rows name different files, and the first differs
// from the start-up track Tim_Clas.mid, so a click that opened nothing fails the file check of its
// own row.
TEST(MusicMenu, EachNamedTrackPlaysAtOnceAndLeavesTheCurrentTrack) {
    const struct {
        ItemOf item;
        const char* caption;
        const char* file;
    } menu[] = {
        {[](TKelmo& w) { return w.N6.get(); }, "ミルテちゃんのテーマ", "Aboumwin.mid"},
        {[](TKelmo& w) { return w.N9.get(); }, "ノラネコのご飯", "G1.mid"},
        {[](TKelmo& w) { return w.N10.get(); }, "香水瓶のテーマ", "G2.mid"},
        {[](TKelmo& w) { return w.N7.get(); }, "ぽにょの約束", "G3.mid"},
        {[](TKelmo& w) { return w.N8.get(); }, "カブトムシの散歩", "Agari.mid"},
        {[](TKelmo& w) { return w.N11.get(); }, "雨の日のカタツムリ", "Dd95001.mid"},
        {[](TKelmo& w) { return w.N12.get(); }, "クモの踊り", "Tim_Clas.mid"},
        {[](TKelmo& w) { return w.N13.get(); }, "ダンゴムシのバンド", "Tim_bluz.mid"},
        {[](TKelmo& w) { return w.N14.get(); }, "イモムシの赤ちゃん", "Tim_east.mid"},
        {[](TKelmo& w) { return w.N15.get(); }, "アリエッティの家", "Tim_cruz.mid"},
        {[](TKelmo& w) { return w.N16.get(); }, "やかんの船", "Turnmwin.mid"},
        {[](TKelmo& w) { return w.SoundMenu.get(); }, "ガラスのおうち", "Explmwin.mid"},
        {[](TKelmo& w) { return w.N18.get(); }, "ミルテちゃん", "Aboumwin.mid"},
    };
    auto window = onSmallMaze();
    startPlaying(window);
    for (const auto& entry : menu) {
        SCOPED_TRACE(entry.caption);
        // The table is built before the window exists, so each row holds a function that finds its
        // item in the window given here.
        TMenuItem& item = *entry.item(*window);
        EXPECT_EQ(item.Caption(), QString::fromUtf8(entry.caption));
        item.Click();
        EXPECT_EQ(musicFile(window), soundFile(window, entry.file));
        EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying);
        // 24 is the number of the start-up track: a menu choice changes what is heard but not the
        // place in the turn.
        EXPECT_EQ(window.game().MusicTrack, 24);
    }
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
}

TEST(MusicMenu, ShowsEveryItemInItsDocumentedPlace) {
    GameWindow window;
    const TMenuItem* const items[] = {
        window->N6.get(),  window->N9.get(),        window->N10.get(), window->N7.get(),
        window->N8.get(),  window->N11.get(),       window->N12.get(), window->N13.get(),
        window->N14.get(), window->imomusi1.get(),  window->N15.get(), window->N16.get(),
        window->N17.get(), window->SoundMenu.get(), window->N18.get(),
    };
    const QList<QAction*> shown = window->N2->Menu()->actions();
    // Must stop the test on a mismatch, since the loop below indexes the shown actions by the size
    // of the expected list.
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(std::size(items)));
    for (std::size_t place = 0; place < std::size(items); ++place)
        EXPECT_EQ(shown[static_cast<int>(place)], items[place]->Action()) << "place " << place;
    // These two items play no track and so are missing from the table of the test above; their
    // captions are checked here instead.
    EXPECT_EQ(window->imomusi1->Caption(), QStringLiteral("ぽんぽん"));
    EXPECT_EQ(window->N17->Caption(), QStringLiteral("黄色いネズミ"));
}

TEST(MusicMenu, ItemsWithoutATrackChangeNothing) {
    auto window = onSmallMaze();
    startPlaying(window);
    // Moves off the start-up track first, so that an item that wrongly went back to the current
    // track would show as Tim_Clas.mid.
    window->N16->Click();
    for (TMenuItem* item : {window->imomusi1.get(), window->N17.get()}) {
        item->Click();
        EXPECT_EQ(musicFile(window), soundFile(window, "Turnmwin.mid"));
        EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying);
        EXPECT_EQ(window.game().MusicTrack, 24);
    }
}

TEST(NextTrack, StepsThroughTheTracksInTurnAndPlays) {
    // Track numbers run from 19 to 30, and 30 wraps round to 19.
    const struct {
        std::int32_t from, to;
        const char* file;
        bool musicOn;
    } turns[] = {
        {30, 19, "G1.mid", true},
        {19, 20, "G2.mid", true},
        {24, 25, "Tim_bluz.mid", true},
        {29, 30, "Aboumwin.mid", false}, // plays whether the music is on or not
    };
    auto window = onSmallMaze();
    startPlaying(window);
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.from);
        window.game().MusicTrack = turn.from;
        // Set directly, not through the Disp item, whose click would also stop the player and open
        // a file.
        window.game().MusicOn = turn.musicOn;
        window->AutoChange->Click();
        EXPECT_EQ(window.game().MusicTrack, turn.to);
        EXPECT_EQ(musicFile(window), soundFile(window, turn.file));
        EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying);
    }
}

// N16 plays Turnmwin.mid while the current track stays 24, so the next one is 25, Tim_bluz.mid,
// whatever the menu last played.
TEST(NextTrack, FollowsTheCurrentTrackNotTheMenuChoice) {
    auto window = onSmallMaze();
    startPlaying(window);
    window->N16->Click();
    window->AutoChange->Click();
    EXPECT_EQ(window.game().MusicTrack, 25);
    EXPECT_EQ(musicFile(window), soundFile(window, "Tim_bluz.mid"));
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying);
}

TEST(MusicSwitch, OffStopsAndPreparesTheCurrentTrackOnPlaysIt) {
    auto window = onSmallMaze();
    startPlaying(window);
    window->N16->Click();
    // Switching off drops the menu's Turnmwin.mid and opens track 24, Tim_Clas.mid, without
    // playing it; the second click plays that file, so the menu choice does not come back.
    window->Disp->Click();
    EXPECT_FALSE(window.game().MusicOn);
    EXPECT_EQ(musicFile(window), soundFile(window, "Tim_Clas.mid"));
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpStopped);
    window.tick();
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpStopped) << "no repeat while the music is off";
    window->Disp->Click();
    EXPECT_TRUE(window.game().MusicOn);
    EXPECT_EQ(musicFile(window), soundFile(window, "Tim_Clas.mid"));
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying);
}

class MusicRepeat : public ::testing::TestWithParam<bool> {};

TEST_P(MusicRepeat, AMenuTrackThatEndedRepeatsOnlyWhileTheMusicIsOn) {
    const bool musicOn = GetParam();
    auto window = onSmallMaze();
    startPlaying(window);
    // With the flag off the menu click below still plays its track once; only the repeat at the
    // next tick depends on the flag.
    window.game().MusicOn = musicOn;
    window->N12->Click();
    ASSERT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying);
    ASSERT_TRUE(musicEnds(window));
    window.tick();
    EXPECT_EQ(window->MPly4.Mode(), musicOn ? TMPModes::mpPlaying : TMPModes::mpStopped);
    EXPECT_EQ(musicFile(window), soundFile(window, "Tim_Clas.mid"));
}

INSTANTIATE_TEST_SUITE_P(Switch, MusicRepeat, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST(MusicRepeat, SilentAfterALossUntilTheRestartAndTheNextTick) {
    auto window = onSmallMaze();
    startPlaying(window);
    window->N16->Click();
    // With no steps allowed, the single step to the right loses the game, which clears PlayActive
    // and puts the current track in place of the menu's.
    window.game().StepLimit = 0;
    window.key(Qt::Key_Right);
    ASSERT_FALSE(window.game().PlayActive);
    EXPECT_EQ(musicFile(window), soundFile(window, "Tim_Clas.mid"));
    // The test leaves MusicOn alone, so what keeps this tick silent is the lost game, not the
    // switch.
    window.tick();
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpStopped);
    window->BitInit->click();
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpStopped) << "the restart itself plays nothing";
    window.tick();
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying);
    EXPECT_EQ(musicFile(window), soundFile(window, "Tim_Clas.mid"));
}

} // namespace
} // namespace kelmo::testing

// SPDX-License-Identifier: MIT
// The theme, the music and the volumes the player chose come back at the next start, after the
// documented start-up has run as ever.

// own
#include "game_window.h"
#include "options/option_values.h"

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// Checks that choices travel both ways between the game and the options store. startWith writes a
// small maze 1 and passes the preset choices on to GameWindow; nullptr presets nothing. One test
// clicks in a window and then reads a new OptionsStore, others preset values and look at the
// game's fields, its media players and the board. The volume test does both, and because
// TMediaPlayer's levels are static and outlive a window, it ends by setting them back to full.
GameWindow startWith(const std::function<void(OptionsStore&)>& choices) {
    return GameWindow(
        [](PlayFolder& folder) {
            folder.writeMaze(1, {"####", "#@$.#", "####"}, 50);
        },
        choices);
}

TEST(RememberedChoices, ThemeAndMusicChosenAreKeptForTheNextStart) {
    struct Case {
        const char* name;
        std::function<void(TKelmo&)> choose;
        // Each row counts from the start-up state, theme 4 with track 24. You therefore moves only
        // the theme (5, 24), N16 and AutoChange move only the track (28 and 25), and Neko moves
        // both (2, 30).
        int theme, track;
        bool musicOn;
    } cases[] = {
        {"a theme brings its music", [](TKelmo& w) { w.Neko->Click(); }, 2, 30, true},
        {"stepping the theme keeps the music", [](TKelmo& w) { w.You->Click(); }, 5, 24, true},
        {"a tune from the music menu", [](TKelmo& w) { w.N16->Click(); }, 4, 28, true},
        {"the next tune in turn", [](TKelmo& w) { w.AutoChange->Click(); }, 4, 25, true},
        {"music switched off",
         [](TKelmo& w) {
             w.N3->Click();
             // Switching the music off keeps the track number: the row expects 22 with musicOn
             // false, so the tune is still known when music comes back.
             w.Disp->Click();
         },
         7, 22, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner block destroys the window before the store is read, so the values compared
            // are those left after closing.
            auto first = startWith(nullptr);
            c.choose(*first);
            EXPECT_TRUE(first.errors.empty());
        }
        const OptionsStore kept; // what the next start will read
        EXPECT_EQ(kept.Get(RememberedTheme), c.theme);
        EXPECT_EQ(kept.Get(RememberedMusicTrack), c.track);
        EXPECT_EQ(kept.Get(RememberedMusicOn), c.musicOn);
    }
}

TEST(RememberedChoices, AreAppliedAfterTheDocumentedStartUp) {
    auto window = startWith([](OptionsStore& store) {
        store.Set(RememberedTheme, 2);
        // Clicking theme 2 brings track 30, as the test above shows. Remembering 21 beside it
        // checks that the stored track wins over the theme's own tune.
        store.Set(RememberedMusicTrack, 21);
        store.Set(RememberedMusicOn, true);
    });
    EXPECT_TRUE(window.errors.empty());
    EXPECT_TRUE(window->StartupComplete());
    EXPECT_EQ(window.game().ThemeNo, 2);
    EXPECT_EQ(window.game().MusicTrack, 21);
    EXPECT_TRUE(window.game().MusicOn);
    // The file names show that the choices reached the players and not only the game's fields.
    EXPECT_EQ(window->MPly4.FileName, window.game().StartDir + "/音源/G3.mid");
    EXPECT_EQ(window->MPly2.FileName, window.game().StartDir + "/音源/Katari.wav")
        << "the theme's push sound";
    EXPECT_EQ(window->MPly3.FileName, window.game().StartDir + "/音源/Fa.wav")
        << "the theme's bump sound";
    // The wall's pixels and the playing mode are read after a tick.
    window.tick();
    EXPECT_EQ(window.tileColour(0, 0), PlayFolder::pictureColour("\\FishBone.bmp"))
        << "the board shows the remembered theme's walls";
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying) << "the remembered tune starts";
}

TEST(RememberedChoices, MusicSwitchedOffStaysSilent) {
    auto window = startWith([](OptionsStore& store) { store.Set(RememberedMusicOn, false); });
    window.tick();
    EXPECT_FALSE(window.game().MusicOn);
    // Any mode but playing will do; the test does not pin which one a silent player is in.
    EXPECT_NE(window->MPly4.Mode(), TMPModes::mpPlaying);
}

TEST(RememberedChoices, NothingRememberedStartsAsDocumented) {
    auto window = startWith(nullptr);
    EXPECT_EQ(window.game().ThemeNo, 4);
    EXPECT_EQ(window.game().MusicTrack, 24);
    EXPECT_TRUE(window.game().MusicOn);
}

TEST(RememberedChoices, OutOfRangeValuesAreIgnored) {
    auto window = startWith([](OptionsStore& store) {
        // Neither value is one the game can take, so each falls back on its own to the start-up
        // state, 4 and 24, and no error is reported.
        store.Set(RememberedTheme, 9);
        store.Set(RememberedMusicTrack, 5);
    });
    EXPECT_TRUE(window.errors.empty());
    EXPECT_EQ(window.game().ThemeNo, 4);
    EXPECT_EQ(window.game().MusicTrack, 24);
}

TEST(Volumes, StepsApplyAtOnceAndAreRemembered) {
    auto window = startWith(nullptr);
    if (!TMediaPlayer::AudioAvailable()) GTEST_SKIP() << "no audio device, not even a dummy";
    EXPECT_EQ(TMediaPlayer::EffectsLevel(), 128);
    EXPECT_EQ(TMediaPlayer::MusicLevel(), 128);
    struct Step {
        // Items 0 to 4 set the effects and 5 to 9 the music, a quarter more each time, with 128 as
        // full. Item 1 gives 128 / 4 = 32; item 7 is the music's third, so 64.
        int item; // 0 off .. 4 full, effects items first, then music
        int effects, music;
    } steps[] = {{1, 32, 128}, {0, 0, 128}, {7, 0, 64}, {9, 0, 128}, {4, 128, 128}};
    // The steps build on each other: item 7 changes only the music, so the effects stay at the 0
    // the step before left.
    for (const Step& step : steps) {
        window->VolumeItems.at(static_cast<std::size_t>(step.item))->Click();
        EXPECT_EQ(TMediaPlayer::EffectsLevel(), step.effects) << "item " << step.item;
        EXPECT_EQ(TMediaPlayer::MusicLevel(), step.music) << "item " << step.item;
    }
    window->VolumeItems.at(5)->Click(); // music off
    EXPECT_TRUE(window->VolumeItems.at(5)->Action()->isChecked());
    // Only one item of a group carries the mark: choosing 5 takes it from 9.
    EXPECT_FALSE(window->VolumeItems.at(9)->Action()->isChecked());
    {
        const OptionsStore kept; // what the next start reads
        // The store holds percent, not the player's level: full is 100 here and 128 there. The
        // effects are full because item 4 was the last effects step.
        EXPECT_EQ(kept.Get(EffectsVolume), 100);
        EXPECT_EQ(kept.Get(MusicVolume), 0) << "music off is kept for the next start";
    }

    auto again = startWith([](OptionsStore& store) {
        store.Set(EffectsVolume, 25);
        store.Set(MusicVolume, 0);
    });
    // 25 percent of 128 is 32, and the mark stands on the item for that quarter.
    EXPECT_EQ(TMediaPlayer::EffectsLevel(), 32);
    EXPECT_EQ(TMediaPlayer::MusicLevel(), 0);
    EXPECT_TRUE(again->VolumeItems.at(1)->Action()->isChecked());
    EXPECT_TRUE(again->VolumeItems.at(5)->Action()->isChecked());
    // Both levels go back to full, as they are shared by the whole process and a later test would
    // otherwise start with them lowered.
    again->VolumeItems.at(4)->Click();
    again->VolumeItems.at(9)->Click();
}

} // namespace
} // namespace kelmo::testing

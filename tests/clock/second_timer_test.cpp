// SPDX-License-Identifier: MIT
// The one-second tick: its order, the first tick's start-up work, the elapsed-time text and the
// ticks after an error.

// own
#include "clock/elapsed_text.h"
#include "game_window.h"

// Qt
#include <QRegularExpression>

// GoogleTest
#include <gtest/gtest.h>

// std
#include <ostream>

namespace kelmo::testing {
namespace {

// Drives a real GameWindow through single ticks and reads back the board's pixels, the text fields
// and the sound channels. A window test builds its window with onMaze, stops the window's own
// timer and then calls tick() by hand, so the number of ticks is exact. Game state is changed
// between ticks to reach a case directly, such as an ended game or a time just short of the hour.
// Two value tables cover the elapsed-time text, which needs no window, and the condition for
// repeating the music.
const std::vector<std::string> Maze = {"######", "#@ $.#", "######"};

// Maze 1 is written before prepare runs, so a test can still change or remove files in a complete
// folder. Without an argument prepare is an empty function, which tests false and is skipped.
GameWindow onMaze(const std::function<void(PlayFolder&)>& prepare = {}) {
    return GameWindow([&](PlayFolder& folder) {
        folder.writeMaze(1, Maze, 100);
        if (prepare) prepare(folder);
    });
}

// Ticks come only from the test.
void stopTheClock(GameWindow& window) {
    window->PTim->SetInterval(0);
}

std::string soundFile(GameWindow& window, const char* name) {
    return window.folder().file(std::string("音源/") + name);
}

struct ElapsedCase {
    std::int32_t seconds;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ElapsedCase.
void PrintTo(const ElapsedCase& c, std::ostream* out) {
    *out << c.seconds << " seconds";
}

class ElapsedText : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(ElapsedText, ShowsHoursMinutesAndSecondsOfAtLeastTwoDigits) {
    EXPECT_EQ(elapsedText(GetParam().seconds), GetParam().text);
}

// 360000 seconds are exactly 100 hours, so the hours grow a third digit instead of wrapping. The
// seconds also name the test, so a value may appear only once.
INSTANTIATE_TEST_SUITE_P(Table, ElapsedText,
                         ::testing::Values(ElapsedCase{1, "00:00:01"}, ElapsedCase{59, "00:00:59"},
                                           ElapsedCase{60, "00:01:00"},
                                           ElapsedCase{3599, "00:59:59"},
                                           ElapsedCase{3600, "01:00:00"},
                                           ElapsedCase{3661, "01:01:01"},
                                           ElapsedCase{360000, "100:00:00"}),
                         [](const auto& info) { return std::to_string(info.param.seconds); });

TEST(SecondTimer, FirstTickPutsTheBoardOnTheScreenAndPreparesTheStepSound) {
    auto window = onMaze();
    stopTheClock(window);
    EXPECT_EQ(window.tileColour(1, 1), colors::SkyBlue) << "nothing drawn before the first tick";
    EXPECT_EQ(window->Mply1.OpenedFile(), soundFile(window, "Harp.wav"));

    window.tick();
    // The man stands at (1, 1) in Maze, so his picture there shows that the board was drawn.
    EXPECT_EQ(window.tileColour(1, 1), PlayFolder::pictureColour("\\ErzaL.bmp"));
    EXPECT_EQ(window->Mply1.OpenedFile(), soundFile(window, "Cha.wav"));
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying) << "the start-up track begins";
    EXPECT_EQ(window->EdtPT->Text(), QStringLiteral("00:00:01"));
    EXPECT_TRUE(window->EdtNT->Text().contains(QRegularExpression("\\d:\\d\\d:\\d\\d")))
        << window->EdtNT->Text().toStdString();

    // Later ticks do no start-up work: a cleared board stays clear.
    window->cls();
    window.tick();
    EXPECT_EQ(window.tileColour(1, 1), colors::SkyBlue);
    EXPECT_EQ(window->EdtPT->Text(), QStringLiteral("00:00:02"));
}

TEST(SecondTimer, TheMusicRepeatComesBeforeTheFirstRedraw) {
    auto window = onMaze();
    stopTheClock(window);
    // Ending the game beforehand separates the two steps: the repeat sees PlayActive still false,
    // then the redraw sets it. In the other order the track would already play after one tick.
    window.game().PlayActive = false;
    window.tick();
    EXPECT_TRUE(window.game().PlayActive) << "the first tick's redraw starts a game";
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpStopped) << "the repeat had found no game";
    window.tick();
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying);
}

struct RepeatCase {
    bool musicOn, playActive, plays;
};

void PrintTo(const RepeatCase& c, std::ostream* out) {
    *out << "music " << (c.musicOn ? "on" : "off") << ", game "
         << (c.playActive ? "running" : "ended");
}

class MusicRepeatCondition : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(MusicRepeatCondition, PlaysAStoppedTrackOnlyWhenOnAndAGameRuns) {
    const RepeatCase& c = GetParam();
    auto window = onMaze();
    stopTheClock(window);
    // The first tick has to be over before the flags are set, because its redraw starts a game and
    // would overwrite playActive.
    window.tick();
    window->oto4(window.game().MusicTrack); // prepared, not played, as after a theme choice
    window.game().MusicOn = c.musicOn;
    window.game().PlayActive = c.playActive;
    window.tick();
    EXPECT_EQ(window->MPly4.Mode(), c.plays ? TMPModes::mpPlaying : TMPModes::mpStopped);
}

INSTANTIATE_TEST_SUITE_P(Table, MusicRepeatCondition,
                         ::testing::Values(RepeatCase{true, true, true},
                                           RepeatCase{true, false, false},
                                           RepeatCase{false, true, false},
                                           RepeatCase{false, false, false}),
                         [](const auto& info) {
                             return std::string(info.param.musicOn ? "On" : "Off") +
                                    (info.param.playActive ? "Running" : "Ended");
                         });

TEST(SecondTimer, TheElapsedTimeTurnsTheHour) {
    auto window = onMaze();
    stopTheClock(window);
    window.tick();
    // The next tick makes 3599, the last second of the hour, and the one after it makes 3600,
    // which carries through minutes into hours.
    window.game().ElapsedSeconds = 3598;
    window.tick();
    EXPECT_EQ(window->EdtPT->Text(), QStringLiteral("00:59:59"));
    window.tick();
    EXPECT_EQ(window->EdtPT->Text(), QStringLiteral("01:00:00"));
}

TEST(SecondTimer, CountsOnAfterTheGameIsLost) {
    auto window = onMaze();
    stopTheClock(window);
    window.tick();
    // One step onto the free floor at (2, 1) is already past a limit of 0, so the game is lost
    // without a push.
    window.game().StepLimit = 0;
    window.key(Qt::Key_Right);
    ASSERT_FALSE(window.game().PlayActive);
    window.game().ElapsedSeconds = 42;
    window.tick();
    EXPECT_EQ(window.game().ElapsedSeconds, 43);
    EXPECT_EQ(window->EdtPT->Text(), QStringLiteral("00:00:43"));
}

TEST(SecondTimer, AFailedTickEndsAtItsStepAndTheNextTickStartsAfresh) {
    auto window = onMaze([](PlayFolder& folder) { folder.remove("音源/Cha.wav"); });
    stopTheClock(window);
    window.tick();
    // This must be an ASSERT, since the next line reads errors[0].
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_NE(window.errors[0].find("Cha.wav"), std::string::npos) << window.errors[0];
    // The flag is set although the tick failed, so the second tick skips the start-up work and
    // gets as far as the clock.
    EXPECT_EQ(window.game().FirstTickDone, 1);
    EXPECT_EQ(window.tileColour(1, 1), PlayFolder::pictureColour("\\ErzaL.bmp"));
    EXPECT_EQ(window.game().ElapsedSeconds, 0) << "the clock steps come after the failed one";

    window.tick();
    EXPECT_EQ(window.errors.size(), 1u) << "the step sound is not tried again";
    EXPECT_EQ(window->EdtPT->Text(), QStringLiteral("00:00:01"));
}

} // namespace
} // namespace kelmo::testing

// SPDX-License-Identifier: MIT
// Restart, completion with its recorded result, game over with its banner and note, and the
// music's start.

// own
#include "core/board_geometry.h"
#include "game_window.h"
#include "options/option_values.h"
#include "platform/music_thread.h"
#include "platform/translation.h"

// Qt
#include <QImage>

// SDL
#include <SDL.h>
#include <SDL_mixer.h>

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// Solved by one push to the right: three steps with the walk "rr" before it.
const std::vector<std::string> OnePush = {"#######", "#@  $.#", "#######"};

struct CompletionCase {
    const char* name;
    int limit;
    bool unlimited;
    int fileLimitAfter; // the maze file's step limit afterwards
    bool reloaded;      // a recorded result reloads the maze before play into memory
};

void PrintTo(const CompletionCase& c, std::ostream* out) {
    *out << c.name;
}

// The position after "rrr": the box stored, the man beside it.
const std::vector<std::string> OnePushSolved = {"#######", "#   @*#", "#######"};

class Completion : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(Completion, RecordsOnlyAResultBelowTheLimit) {
    const CompletionCase& c = GetParam();
    auto window = startOn(OnePush, c.limit);
    window.tick();
    if (c.unlimited) window->btnMugen->click();
    window.keys("rrr");
    EXPECT_FALSE(window.game().PlayActive);
    EXPECT_EQ(window.pixel(geometry::BannerLeft + 64, geometry::BannerTop + 36),
              PlayFolder::pictureColour("\\Champ.bmp"));
    EXPECT_EQ(window->MPly3.OpenedFile(), window.folder().file("音源/Joycrowd.wav"));
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpStopped) << "the music is prepared, not played";
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf"), mazeRecord(OnePush, c.fileLimitAfter, 1))
        << "the file keeps the layout before play";
    EXPECT_EQ(window.game().StepLimit, c.fileLimitAfter);
    EXPECT_EQ(window.game().StepCount, 0);
    EXPECT_FALSE(window.game().Unlimited);
    EXPECT_EQ(window->Edtstep->Text(), QStringLiteral("3"));
    const CellGrid& grid = window.game().MazeGrid;
    const auto& expected = c.reloaded ? OnePush : OnePushSolved;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 7; ++column)
            ASSERT_EQ(cellCharacter(grid(column, row)), expected[row][column])
                << "at (" << column << ", " << row << ")\n"
                << grid.dump(7, 3);
}

INSTANTIATE_TEST_SUITE_P(Table, Completion,
                         ::testing::Values(CompletionCase{"Fewer", 150, false, 3, true},
                                           CompletionCase{"Equal", 3, false, 3, false},
                                           CompletionCase{"MoreButUnlimited", 2, true, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Completion, ARestartLoadsTheNewLimit) {
    auto window = startOn(OnePush, 150);
    window.tick();
    window.keys("rrr");
    EXPECT_EQ(window->Maxstep->Text(), QStringLiteral("3"));
    window->BitInit->click();
    EXPECT_EQ(window.game().StepLimit, 3);
    EXPECT_EQ(window->UDStep->Position(), 100) << "the up-down keeps within its range";
    EXPECT_EQ(window.game().MazeGrid(1, 1), CellCode::Man);
}

TEST(Completion, ActsOnceUntilTheNextRedraw) {
    auto window = startOn(OnePush, 150);
    window.tick();
    window.keys("rrr");
    const auto file = window.folder().readText("data/M1.mzf");
    window->oto3(13);
    window.game().StepCount = 1;
    window->Complete();
    window->GameOver();
    EXPECT_EQ(window->MPly3.OpenedFile(), window.folder().file("音源/Ahh!.wav"));
    EXPECT_EQ(window.folder().readText("data/M1.mzf"), file);
}

TEST(Completion, TheWinSoundStaysUntilTheNextClear) {
    auto window = startOn({"########", "#@  $.##", "########"}, 150);
    window.tick();
    window.keys("rrr");
    window.key(Qt::Key_Up); // the grid was reloaded: the man's old cell holds no man
    window->BitInit->click();
    EXPECT_EQ(window->MPly3.OpenedFile(), window.folder().file("音源/Ahh!.wav"));
}

TEST(Completion, AMazeWithoutAFileIsCreatedFromTheSolvedGrid) {
    auto window = startOn(OnePush, 150);
    // Maze 2 has no file: the restart keeps maze 1's grid in memory under number 2.
    window.game().MazeNo = 2;
    window->BitInit->click();
    ASSERT_EQ(window->edtMN->Text(), QStringLiteral("2"));
    window.tick();
    window.keys("rrr");
    ASSERT_TRUE(window.folder().exists("data/M2.mzf"));
    const auto record = window.folder().readNumbers("data/M2.mzf");
    EXPECT_EQ(record[1], 3);
    EXPECT_EQ(record[2], 2);
    EXPECT_EQ(record[5 + 5 * 3 + 1], BoxOnGoal) << "the solved position";
}

TEST(GameOver, ShowsItsPictureAndLossSoundOnce) {
    auto window = startOn(OnePush, 100);
    window.tick();
    window.game().StepLimit = 1;
    window.keys("rr");
    EXPECT_FALSE(window.game().PlayActive);
    EXPECT_EQ(window.game().StepCount, 2);
    EXPECT_EQ(window.game().StoredCount, 0);
    EXPECT_EQ(window->MPly3.OpenedFile(), window.folder().file("音源/Loslevel.wav"));
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpStopped);
    window.tick();
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpStopped) << "no music while the game has ended";
    window->BitInit->click();
    window.tick();
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying);
}

// The end of a game as the player reads it: the banner in the language of the captions, and a
// note under it after a win and after a loss; the original look keeps the theme's banner and
// shows no note, in either language. A play folder without English banners shows the theme's.
struct EndCase {
    const char* name;
    Language language;
    bool originalLook;
    bool won;
    bool englishBannersInFolder;
    const char* banner;   // the picture shown at the banner's place
    const char* noteHead; // how the note starts; empty for no note
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

class EndOfGame : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndOfGame, SaysItInTheCaptionsLanguage) {
    const EndCase& c = GetParam();
    GameWindow window(
        [&](PlayFolder& folder) {
            folder.writeMaze(1, OnePush, 100);
            if (!c.englishBannersInFolder) return;
            for (const char* name : {"\\Champ_en.bmp", "\\Bad_en.bmp"}) {
                QImage banner(128, 72, QImage::Format_RGB888);
                banner.fill(PlayFolder::pictureColour(name));
                banner.save(QString::fromStdString(folder.file(std::string("Bmp/") + (name + 1))),
                            "BMP");
            }
        },
        [&](OptionsStore& options) { options.Set(OriginalLook, c.originalLook); });
    window->ChooseLanguage(c.language);
    struct BackToJapanese {
        GameWindow& window;
        ~BackToJapanese() { window->ChooseLanguage(Language::Japanese); }
    } restore{window};
    window.tick();
    if (!c.won) window.game().StepLimit = 1;
    window.keys(c.won ? "rrr" : "rr");
    ASSERT_FALSE(window.game().PlayActive);
    EXPECT_EQ(window.pixel(geometry::BannerLeft + 10, geometry::BannerTop + 10),
              PlayFolder::pictureColour(c.banner));
    if (*c.noteHead) {
        EXPECT_TRUE(window->Note->isVisible());
        EXPECT_TRUE(window->Note->text().startsWith(QString::fromUtf8(c.noteHead)))
            << window->Note->text().toStdString();
    } else {
        EXPECT_FALSE(window->Note->isVisible()) << window->Note->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EndOfGame,
    ::testing::Values(
        EndCase{"JapaneseWin", Language::Japanese, false, true, true, "\\Champ.bmp",
                "クリア！ 3歩"},
        EndCase{"JapaneseLoss", Language::Japanese, false, false, true, "\\Bad.bmp",
                "ゲームオーバー 歩数の上限 1 を超えました\nCtrl+Z で一手戻す・F2 でやり直し"},
        EndCase{"EnglishWin", Language::English, false, true, true, "\\Champ_en.bmp", "Solved! 3"},
        EndCase{"EnglishLoss", Language::English, false, false, true, "\\Bad_en.bmp",
                "Game over: past the step limit of 1\nCtrl+Z takes the step back, F2 starts again"},
        EndCase{"EnglishOriginalLookWin", Language::English, true, true, true, "\\Champ.bmp", ""},
        EndCase{"EnglishOriginalLookLoss", Language::English, true, false, true, "\\Bad.bmp", ""},
        EndCase{"EnglishWithoutEnglishBanners", Language::English, false, false, false, "\\Bad.bmp",
                "Game over"}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// The tune's start runs on the music thread: the channel says it plays from the moment it is
// started, and a channel closed at once stays silent, the start being run before the halt.
TEST(Music, AStartHandedToTheMusicThreadKeepsItsOrder) {
    auto window = startOn(OnePush, 100);
    ASSERT_TRUE(TMediaPlayer::AudioAvailable());
    window->MPly4.Open();
    window->MPly4.Play();
    window->MPly4.Close();                      // the tune, read once, waits on the window's shelf
    window->MPly4.Open();                       // and is taken from it: nothing left to load
    music_thread::post([] { SDL_Delay(100); }); // the thread is busy when the start is posted
    window->MPly4.Play();
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying);
    window->MPly4.Close();
    EXPECT_FALSE(Mix_PlayingMusic());
    SDL_Delay(150);
    EXPECT_FALSE(Mix_PlayingMusic()) << "the start ran before the close, not after it";
}

bool tuneStartsWithin(int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 10) {
        if (Mix_PlayingMusic()) return true;
        SDL_Delay(10);
    }
    return Mix_PlayingMusic();
}

// Nobody waits for the music thread here: the audio device's callback wakes it. A tune that ends
// (halted from outside, as the mixer does at its last note) leaves the channel stopped, and the
// next play starts it again.
TEST(Music, ATuneStartsOnItsOwnAndStartsAgainOnceItHasEnded) {
    auto window = startOn(OnePush, 100);
    ASSERT_TRUE(TMediaPlayer::AudioAvailable());
    window->MPly4.Open();
    window->MPly4.Play();
    ASSERT_TRUE(tuneStartsWithin(2000)) << "the music thread was never woken";
    music_thread::drain(); // the start has returned, not only begun to sound

    Mix_HaltMusic();
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpStopped);
    window->MPly4.Play();
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying);
    EXPECT_TRUE(tuneStartsWithin(2000)) << "the ended tune was taken as still playing";
    window->MPly4.Close();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST(Restart, AStepLimitTextThatIsNoNumberStopsTheRestart) {
    auto window = startOn(OnePush, 100);
    window.tick();
    window.keys("r");
    window->Maxstep->setText(QStringLiteral("abc"));
    window->BitInit->click();
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0], "'abc' は整数ではありません.");
    EXPECT_EQ(window.game().StepCount, 0) << "counters are reset before the failure";
    EXPECT_EQ(window->Edtstep->Text(), QStringLiteral("1")) << "the board is not redrawn";
}

TEST(Restart, KeepsTheGridInMemoryWhenTheMazeHasNoFile) {
    auto window = startOn(OnePush, 100);
    window.tick();
    window.keys("r");
    window.folder().remove("data/M1.mzf");
    window->ImgT->OnClick();
    EXPECT_EQ(window.game().MazeGrid(2, 1), CellCode::Man);
    EXPECT_EQ(window.game().StepCount, 0);
    EXPECT_EQ(window.game().ManX, 2);
}

} // namespace
} // namespace kelmo::testing

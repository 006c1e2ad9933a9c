// SPDX-License-Identifier: MIT
// Start-up in its order, the exit commands, and a window that stays safe after a failed step.

// own
#include "game_window.h"
#include "files/text_file.h"

// Qt
#include <QTest>

// GoogleTest
#include <gtest/gtest.h>

// std
#include <ostream>
#include <filesystem>

namespace kelmo::testing {
namespace {

// The man at column 1, the box at 2 and the storage place at 3, all in row 1: a single step right
// pushes the box home and solves the maze.
const std::vector<std::string> Small = {"#####", "#@$.#", "#####"};

// Builds the full path a channel is expected to report for a sound in the play folder.
std::string sound(GameWindow& window, const char* name) {
    return window.folder().file(std::string("音源/") + name);
}

TEST(Startup, PreparesChannelsAndStartsTheCurrentMaze) {
    // The callback fills the play folder before the window starts up in it. The limit of 150 given
    // here must come back in Maxstep below.
    GameWindow window([](PlayFolder& folder) { folder.writeMaze(1, Small, 150); });
    EXPECT_TRUE(window.errors.empty());
    EXPECT_TRUE(window->StartupComplete());
    EXPECT_EQ(window->Mply1.OpenedFile(), sound(window, "Harp.wav"));
    EXPECT_EQ(window->MPly2.OpenedFile(), sound(window, "Usatik.wav"));
    EXPECT_EQ(window->MPly3.OpenedFile(), sound(window, "Ahh!.wav")) << "the restart re-arms it";
    EXPECT_EQ(window->MPly4.OpenedFile(), sound(window, "Tim_Clas.mid"));
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpStopped) << "the music waits for the first tick";
    EXPECT_EQ(window->Maxstep->Text(), QStringLiteral("150"));
    EXPECT_EQ(window->LblMax->Caption(), QStringLiteral("12"));
    EXPECT_EQ(window.game().BoxCount, 1);
    EXPECT_EQ(window->frameGeometry().size(), QSize(1280, 980))
        << "the whole window, frame included";
    EXPECT_EQ(window->Scale(), 1.0) << "it fits the screen as it is";
    EXPECT_EQ(window->NTim->Interval(), 0);
    EXPECT_EQ(window->PTim->Interval(), 1000);

    // Nothing drawn before the window was shown reaches the screen; the first tick draws.
    EXPECT_EQ(window.tileColour(0, 0), colors::SkyBlue);
    // The sky blue check above has to precede this call, because the first tick draws the board,
    // starts the music and moves Mply1 from Harp.wav on to Cha.wav.
    window.tick();
    EXPECT_EQ(window.tileColour(0, 0), PlayFolder::pictureColour("\\mominoki.bmp"));
    EXPECT_EQ(window.tileColour(1, 1), PlayFolder::pictureColour("\\ErzaL.bmp"));
    EXPECT_EQ(window->Mply1.OpenedFile(), sound(window, "Cha.wav"));
    EXPECT_EQ(window->MPly4.Mode(), TMPModes::mpPlaying);
}

TEST(Startup, SettingsNamingAnotherMazeRestartInsideTheRestart) {
    // Declared ahead of the window, whose constructor runs the callback that fills it.
    std::string before;
    GameWindow window([&](PlayFolder& folder) {
        // Twelve mazes with number 5 in play, so start-up has to move on to maze 5 and its spin
        // position and edit field must follow.
        folder.writeSettings(12, 5);
        // Line feeds alone: the step-limit handler of the nested redraw rewrites the file once
        // with the same numbers, in the game's own line ends.
        folder.writeText("data/M5.mzf", "0\n120\n5\n5\n3\n1\n1\n1\n1\n3\n1\n1\n2\n1\n1\n6\n1\n"
                                        "1\n1\n1\n");
        // Keeps the raw text, line ends included, for the comparison at the end of the test.
        before = folder.readText("data/M5.mzf");
    });
    EXPECT_TRUE(window.errors.empty());
    EXPECT_EQ(window.game().MazeNo, 5);
    EXPECT_EQ(window->edtMN->Text(), QStringLiteral("5"));
    EXPECT_EQ(window->UpDownMaze->Position(), 5);
    EXPECT_EQ(
        window.folder().readNumbers("data/M5.mzf"),
        (std::vector<std::int32_t>{0, 120, 5, 5, 3, 1, 1, 1, 1, 3, 1, 1, 2, 1, 1, 6, 1, 1, 1, 1}));
    // Taken with the equal numbers above, the differing text shows that the file was written anew
    // with nothing but its line ends changed.
    EXPECT_NE(window.folder().readText("data/M5.mzf"), before);
}

// Only the sub paths the game writes have backslashes to map: a backslash in the start folder's
// own name is part of that name.
TEST(Startup, AStartFolderWithABackslashInItsNameIsTakenAsItIs) {
    // The C++ escape stands for one backslash: the folder is really named "we\ird", with "play"
    // inside it.
    GameWindow window("we\\ird/play", [](PlayFolder& folder) { folder.writeMaze(1, Small, 100); });
    EXPECT_TRUE(window.errors.empty());
    EXPECT_EQ(window.game().StartDir, window.folder().path());
    EXPECT_EQ(window.game().BoxCount, 1);
    EXPECT_EQ(window->MPly4.OpenedFile(), sound(window, "Tim_Clas.mid"));
    window.tick();
    EXPECT_EQ(window.tileColour(1, 1), PlayFolder::pictureColour("\\ErzaL.bmp"));
    // One step right solves Small, so the second line of its file drops from the 100 written above
    // to 1.
    window.keys("r");
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf")[1], 1) << "the better result is kept";
    window->Exit1->Click();
    EXPECT_TRUE(window.errors.empty());
    // The exit leaves the path of the settings file in the caption, here with the folder's
    // backslash still in it.
    EXPECT_EQ(window->Caption().toStdString(), window.folder().file("data/S.txt"));
    EXPECT_FALSE(window->isVisible());
}

// A write killed between making its temporary file and renaming it leaves that file behind;
// start-up clears such leftovers from data/, and only names of exactly the writer's pattern.
TEST(Startup, RemovesTheGamesLeftoverTemporaryFiles) {
    // Each is a file name followed by ".tmp-" and exactly six letters or digits, directly in
    // data/.
    const std::vector<std::string> leftovers = {"data/M1.mzf.tmp-Ab3dEf", "data/S.txt.tmp-000000",
                                                "data/my game.mzf.tmp-zZ9yY8"};
    // Each name misses the pattern in one way: five characters, something after the six, a hyphen
    // among them, no name in front, capitals in the marker, no marker, and a folder other than
    // data/.
    const std::vector<std::string> kept = {"data/M1.mzf.tmp-Ab3dE",  "data/M1.mzf.tmp-Ab3dEf.bak",
                                           "data/M1.mzf.tmp-Ab3d-f", "data/.tmp-Ab3dEf",
                                           "data/M1.mzf.TMP-Ab3dEf", "data/notes.txt",
                                           "Bmp/yuki.bmp.tmp-Ab3dEf"};
    GameWindow window([&](PlayFolder& folder) {
        folder.writeMaze(1, Small, 100);
        for (const auto& name : leftovers)
            folder.writeText(name, "12\r\n");
        for (const auto& name : kept)
            folder.writeText(name, "12\r\n");
        // The name fits the pattern, so only its being a folder can spare it.
        std::filesystem::create_directory(folder.file("data/G1.mzf.tmp-Qw3rTy"));
    });
    EXPECT_TRUE(window.errors.empty());
    for (const auto& name : leftovers)
        EXPECT_FALSE(window.folder().exists(name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(window.folder().exists(name)) << name;
    EXPECT_TRUE(window.folder().exists("data/G1.mzf.tmp-Qw3rTy")) << "a folder is not a leftover";
}

TEST(Startup, SettingsBeyondTheCountStartTheLastMaze) {
    GameWindow window([](PlayFolder& folder) {
        // Three mazes but number 9 in play: the number is brought down to 3, whose file is written
        // next so that the start has something to read.
        folder.writeSettings(3, 9);
        folder.writeMaze(3, Small, 100);
    });
    EXPECT_EQ(window.game().MazeNo, 3);
    EXPECT_EQ(window->edtMN->Text(), QStringLiteral("3"));
}

TEST(Startup, AMissingMazeFileStartsOnAnEmptyFloor) {
    GameWindow window([](PlayFolder& folder) { folder.writeSettings(12, 7); });
    EXPECT_TRUE(window.errors.empty());
    // With no file to give a size the grid is 15 cells wide, which makes (14, 14), sampled below,
    // the corner furthest from the origin.
    EXPECT_EQ(window.game().GridWidth, 15);
    window.tick();
    EXPECT_EQ(window.tileColour(14, 14), PlayFolder::pictureColour("\\Back.bmp"));
}

// A way of leaving the game, run on a window that has already changed its maze.
struct ExitCase {
    const char* name;
    std::function<void(TKelmo&)> leave;
};

void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << c.name;
}

class ExitCommand : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitCommand, WritesTheSettingsAndCloses) {
    GameWindow window([](PlayFolder& folder) {
        folder.writeMaze(1, Small, 100);
        folder.writeMaze(7, Small, 100);
    });
    // The position is set one short, so that it is the arrow press that goes from 6 to 7. Leaving
    // from maze 7 makes the written settings differ from the initial ones.
    window->UpDownMaze->SetPosition(6);
    window->UpDownMaze->Press(TUpDown::Arrow::Next);
    ASSERT_EQ(window.game().MazeNo, 7);
    GetParam().leave(*window);
    // The first line is the number of mazes, the second the maze in play, each closed by a
    // carriage return and a line feed.
    EXPECT_EQ(window.folder().readText("data/S.txt"), "12\r\n7\r\n");
    EXPECT_EQ(window->Caption().toStdString(), window.folder().file("data/S.txt"));
    EXPECT_FALSE(window->isVisible());
    // A completed exit lets go of the pictures. The failed exits further down check the opposite.
    EXPECT_TRUE(window->Images[BoxImage].Empty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ExitCommand,
    ::testing::Values(ExitCase{"Menu", [](TKelmo& w) { w.Exit1->Click(); }},
                      ExitCase{"Button", [](TKelmo& w) { w.OutBtn->click(); }},
                      ExitCase{"TitleBox",
                               [](TKelmo& w) {
                                   // Position given in the group box's own coordinates. Without
                                   // one QTest would click the middle of the widget.
                                   QTest::mouseClick(w.GroupBox2, Qt::LeftButton, {}, {4, 100});
                               }},
                      ExitCase{"TitleLabel",
                               [](TKelmo& w) { QTest::mouseClick(w.Label1, Qt::LeftButton); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Shutdown, OtherLabelsAndClosingTheWindowWriteNothing) {
    GameWindow window;
    QTest::mouseClick(window->Label2, Qt::LeftButton);
    QTest::mouseClick(window->Label3, Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    // Set directly so that a write on closing would show: the file would then end in 4 instead of
    // the 1 it started with.
    window.game().MazeNo = 4;
    window->close();
    EXPECT_EQ(window.folder().readText("data/S.txt"), "12\r\n1\r\n");
}

// A cause of failure applied while the game is running, with the full text of the one error box it
// must bring up.
struct FailedExit {
    const char* name;
    std::function<void(PlayFolder&)> breakIt;
    const char* error;
};

void PrintTo(const FailedExit& exit, std::ostream* out) {
    *out << exit.name;
}

class FailedSettingsWrite : public ::testing::TestWithParam<FailedExit> {};

// The exit writes the settings before it lets go of anything: when the write fails, the one
// error box is all that happens, and the game goes on as it was.
TEST_P(FailedSettingsWrite, LeavesTheGameAsItWas) {
    GameWindow window([](PlayFolder& folder) {
        folder.writeMaze(1, Small, 100);
        // A free cell lies between box and storage place, so one step right pushes the box without
        // solving the maze and play can go on after the failed exit.
        folder.writeMaze(7, {"######", "#@$ .#", "######"}, 100);
    });
    window.tick();
    window->UpDownMaze->SetPosition(6);
    window->UpDownMaze->Press(TUpDown::Arrow::Next);
    ASSERT_EQ(window.game().MazeNo, 7);
    // Broken only now, since start-up has to read the settings intact first.
    GetParam().breakIt(window.folder());
    window->Exit1->Click();
    // The refusal is a static setting of LineWriter, so it is lifted before the next assertion can
    // end the test and carry it over into other tests. The second exit below needs it gone as
    // well.
    LineWriter::refuseWritingTo({});
    ASSERT_EQ(window.errors, std::vector<std::string>{GetParam().error});
    EXPECT_TRUE(window->isVisible());
    for (TMediaPlayer* channel : {&window->Mply1, &window->MPly2, &window->MPly3, &window->MPly4})
        EXPECT_TRUE(channel->IsOpen()) << "a channel was closed by the failed exit";
    EXPECT_FALSE(window->Images[BoxImage].Empty());
    EXPECT_FALSE(window->FloorImage.Empty());

    // A step right from column 1 to 2 shows that moving still works after the failure.
    window.keys("r");
    EXPECT_EQ(window.errors.size(), 1u) << "a step after the failed exit raised an error";
    EXPECT_EQ(window.game().ManX, 2);
    window->BitInit->click();
    EXPECT_EQ(window.tileColour(2, 1), PlayFolder::pictureColour("\\yuki.bmp"));
    EXPECT_EQ(window.tileColour(1, 1), PlayFolder::pictureColour("\\ErzaL.bmp"));

    // With the cause gone, the exit works.
    window.folder().remove("data/S.txt");
    window->Exit1->Click();
    // Still the one box from the first attempt: the second exit adds none.
    EXPECT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.folder().readText("data/S.txt"), "12\r\n7\r\n");
    EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FailedSettingsWrite,
    ::testing::Values(
        FailedExit{"ReadOnlyFile",
                   [](PlayFolder& f) { LineWriter::refuseWritingTo({f.file("data/S.txt")}); },
                   "ファイルへのアクセスが拒否されました."},
        FailedExit{"FullDisk", [](PlayFolder&) { LineWriter::failNextCommitAfter(3); },
                   "I/O エラー (28)"},
        FailedExit{"FolderInItsPlace",
                   [](PlayFolder& f) {
                       // The file has to go first, as a folder cannot be created under a name
                       // already taken by a file.
                       f.remove("data/S.txt");
                       std::filesystem::create_directory(f.file("data/S.txt"));
                   },
                   "ファイルへのアクセスが拒否されました."}),
    [](const auto& info) { return std::string(info.param.name); });

// A fault put into the folder before start-up. firstError is only the beginning of the expected
// message.
struct BrokenStart {
    const char* name;
    std::function<void(PlayFolder&)> breakIt;
    const char* firstError;
};

void PrintTo(const BrokenStart& c, std::ostream* out) {
    *out << c.name;
}

class BrokenStartup : public ::testing::TestWithParam<BrokenStart> {};

TEST_P(BrokenStartup, ShowsTheErrorAndLeavesASafeWindow) {
    GameWindow window([&](PlayFolder& folder) {
        // Written before the fault is applied, so that a case such as MazeLineNotANumber can
        // replace this maze with its own text.
        folder.writeMaze(1, Small, 100);
        GetParam().breakIt(folder);
    });
    // Ends the test here if there is no error, because the next check reads the first entry.
    ASSERT_FALSE(window.errors.empty());
    // Compares only as many bytes as the expected text has, since messages such as "ファイルが見つかりません:
    // " go on with further details after the colon.
    EXPECT_EQ(window.errors[0].substr(0, std::string(GetParam().firstError).size()),
              GetParam().firstError);
    EXPECT_FALSE(window->StartupComplete());
    // The ticks keep the clock and raise nothing about what start-up never prepared: one box.
    window.tick();
    // The second tick gives the "00:00:02" checked below, and the error count must still be 1
    // after it.
    window.tick();
    EXPECT_EQ(window.errors.size(), 1u) << window.errors.back();
    EXPECT_EQ(window->EdtPT->Text(), QStringLiteral("00:00:02"));
    EXPECT_FALSE(window->EdtNT->Text().isEmpty());
    // Every command the player can reach now must end in an error box at worst.
    window.keys("rdlu");
    window->BitInit->click();
    window->You->Click();
    window->Boys->Click();
    window->N12->Click();
    window->Disp->Click();
    window->AutoChange->Click();
    window->Maze->Click();
    window->PressClient(Qt::LeftButton, Qt::NoModifier, 40, 40);
    window->UpDownMaze->Press(TUpDown::Arrow::Next);
    window->UDStep->Press(TUpDown::Arrow::Next);
    window.tick();
    window->Exit1->Click();
    // How many boxes the commands raise is left open. The exact count was checked earlier, after
    // the two ticks alone.
    window.errors.allowAll();
    // Made into a string because comparing two char pointers would compare addresses. Exit1 was
    // clicked above, and without settings read at start-up it must not create the file.
    if (std::string(GetParam().name) == "SettingsMissing") {
        EXPECT_FALSE(window.folder().exists("data/S.txt")) << "unread settings stay unwritten";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, BrokenStartup,
    ::testing::Values(
        BrokenStart{"SettingsMissing", [](PlayFolder& f) { f.remove("data/S.txt"); },
                    "ファイルが見つかりません."},
        BrokenStart{"SettingsNotANumber",
                    [](PlayFolder& f) { f.writeText("data/S.txt", "12\r\nfive\r\n"); },
                    "'five' は整数ではありません."},
        BrokenStart{"PictureMissing", [](PlayFolder& f) { f.remove("Bmp/yuki.bmp"); },
                    "ファイルが見つかりません: "},
        BrokenStart{
            "PictureCutShort",
            [](PlayFolder& f) { std::filesystem::resize_file(f.file("Bmp/yuki.bmp"), 100); },
            "ビットマップ ファイルが途中で切れています: "},
        BrokenStart{"SoundMissing", [](PlayFolder& f) { f.remove("音源/Harp.wav"); },
                    "サウンド ファイルを開けません: "},
        BrokenStart{"MazeLineNotANumber",
                    [](PlayFolder& f) { f.writeText("data/M1.mzf", "0\r\n100\r\n1\r\nx\r\n"); },
                    "'x' は整数ではありません."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelmo::testing

// SPDX-License-Identifier: MIT
// Saving and loading a game: the file's lines, a cancelled dialog that cancels its command, the
// failures, and the restored game as the player sees and plays it.

// own
#include "files/game_paths.h"
#include "game_window.h"
#include "maze_four.h"

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// Maze 4 after one push to the right.
std::vector<std::string> mazeFourPushed() {
    std::vector<std::string> rows = mazeFour();
    rows[1] = "# @*           #";
    return rows;
}
// Six by three against maze 4's sixteen by sixteen, so a switch between the two changes size,
// limit and number at once.
const std::vector<std::string> MazeFive = {"######", "#@ $.#", "######"};

// Settings of 12 mazes with maze 4 current. The limits 300 and 200 differ so that a test can tell
// whose limit is in force.
GameWindow onMazeFour() {
    return GameWindow([](PlayFolder& folder) {
        folder.writeSettings(12, 4);
        folder.writeMaze(4, mazeFour(), 300);
        folder.writeMaze(5, MazeFive, 200);
    });
}

// The board on the screen; ticks come only from the test.
void startPlaying(GameWindow& window) {
    // The first tick also counts one second, which later expectations on the clock include.
    window->PTim->SetInterval(0);
    window.tick();
}

std::string plain(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows)
        text += row + '\n';
    return text;
}

// A game record: the two counters, then the maze's number, size and cells.
std::vector<std::int32_t> gameRecord(std::int32_t seconds, std::int32_t steps,
                                     const std::vector<std::string>& rows, std::int32_t number) {
    // The zero limit is a placeholder: both record kinds share one layout, so overwriting the
    // first two numbers turns a maze record into a game record.
    std::vector<std::int32_t> record = mazeRecord(rows, 0, number);
    record[0] = seconds;
    record[1] = steps;
    return record;
}

TEST(GameSave, WritesCountersNumberSizeAndCellsColumnByColumn) {
    auto window = onMazeFour();
    startPlaying(window);
    window.key(Qt::Key_Right);
    // Values that playing could not have produced after one step, so the file's first two lines
    // must come from these fields.
    window.game().ElapsedSeconds = 75;
    window.game().StepCount = 40;
    const std::string path = window.folder().file("data/mine.mzf");
    window.dialogAnswers = {path};
    window->GmSV->Click();

    const std::vector<std::int32_t> expected = gameRecord(75, 40, mazeFourPushed(), 4);
    // Five header lines and 16 × 16 = 256 cells make 261.
    ASSERT_EQ(expected.size(), 261u);
    EXPECT_EQ(window.folder().readText("data/mine.mzf"), numberLines(expected));
    EXPECT_EQ(window.game().FilePath, path);
    EXPECT_TRUE(window.game().PlayActive) << "the game goes on";
}

TEST(GameSave, StoresTheCountersAsTheDialogClosesThem) {
    auto window = onMazeFour();
    startPlaying(window);
    const std::string path = window.folder().file("data/mine.mzf");
    // The timer keeps ticking while the dialog is open.
    window.answerDialog = [&](const TFileDialog&) -> std::optional<QString> {
        window.tick();
        window.tick();
        return QString::fromStdString(path);
    };
    window->GmSV->Click();
    // One tick from the start and two inside the dialog give 3. Counters copied before the dialog
    // opened would give 1.
    EXPECT_EQ(window.folder().readNumbers("data/mine.mzf")[0], 3);
}

TEST(GameSave, ACancelledDialogWritesNothingAndLoadsNothing) {
    auto window = onMazeFour();
    startPlaying(window);
    window.key(Qt::Key_Right);
    window.game().ElapsedSeconds = 125;
    // The first save gives the cancelled commands something to damage: a cancelled save could
    // overwrite it, and a cancelled load could bring it back.
    window.dialogAnswers = {window.folder().file("data/G4.mzf")};
    window->GmSV->Click();
    const std::vector<std::int32_t> saved = gameRecord(125, 1, mazeFourPushed(), 4);
    ASSERT_EQ(window.folder().readNumbers("data/G4.mzf"), saved);

    // Walks the man from (2, 1) to (2, 3), so the position and the step count of 3 both differ
    // from the saved ones.
    window.keys("dd");
    const std::string twoStepsOn = window.game().MazeGrid.dump(16, 16);
    window.dialogAnswers = {std::nullopt};
    window->GmSV->Click();
    EXPECT_EQ(window.folder().readNumbers("data/G4.mzf"), saved) << "the earlier save stays";
    window.dialogAnswers = {std::nullopt};
    window->GmLD->Click();
    EXPECT_EQ(window.game().MazeGrid.dump(16, 16), twoStepsOn) << "the game in progress stays";
    EXPECT_EQ(window.game().StepCount, 3);
    // One completed save, one cancelled save and one cancelled load.
    EXPECT_EQ(window.dialogsShown, 3);

    window.dialogAnswers = {window.folder().file("data/G4.mzf")};
    window->GmLD->Click();
    EXPECT_EQ(window.game().FilePath, gamePath(window.game(), 4));
    EXPECT_EQ(window.game().MazeGrid.dump(16, 16), plain(mazeFourPushed()));
    EXPECT_EQ(window.game().StepCount, 1);
    EXPECT_EQ(window->Edtstep->Text(), QStringLiteral("1"));
    EXPECT_EQ(window.game().ManX, 2);
    EXPECT_EQ(window.game().ManY, 1);
    EXPECT_EQ(window.tileColour(2, 1), PlayFolder::pictureColour("\\ErzaL.bmp"));
    // The man stood at (2, 3) before the load, so a tile left undrawn there would still show him.
    EXPECT_EQ(window.tileColour(2, 3), PlayFolder::pictureColour("\\Back.bmp"));
    window.tick();
    // The restored 125 seconds plus this tick make 126, which is two minutes and six seconds.
    EXPECT_EQ(window->EdtPT->Text(), QStringLiteral("00:02:06"));
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
}

TEST(GameLoad, AMissingFileChangesNothingButThePath) {
    auto window = onMazeFour();
    startPlaying(window);
    window.key(Qt::Key_Right);
    const std::string position = window.game().MazeGrid.dump(16, 16);
    // Nothing has been saved yet in this test, so the path names a file that does not exist.
    window.dialogAnswers = {gamePath(window.game(), 4)};
    window->GmLD->Click();
    EXPECT_EQ(window.errors, std::vector<std::string>{"ファイルが見つかりません."});
    EXPECT_EQ(window.game().FilePath, gamePath(window.game(), 4));
    EXPECT_EQ(window.game().MazeGrid.dump(16, 16), position);
    EXPECT_EQ(window.game().StepCount, 1);
    EXPECT_EQ(window.game().StoredCount, 1);
    EXPECT_EQ(window.game().ManX, 2);
}

// The mirror image of opening a game save as a maze: the two kinds have the same lines, and the
// command decides what the first two mean. Here 33 and 120 become seconds and steps.
TEST(GameLoad, AMazeFileReadsAsAGame) {
    auto window = onMazeFour();
    startPlaying(window);
    window.folder().writeText("data/M7.mzf", numberLines(mazeRecord(MazeFive, 120, 7, 33)));
    window.dialogAnswers = {window.folder().file("data/M7.mzf")};
    window->GmLD->Click();
    EXPECT_EQ(window.game().ElapsedSeconds, 33) << "the lead value";
    EXPECT_EQ(window.game().StepCount, 120) << "the step limit";
    EXPECT_EQ(window.game().MazeNo, 7);
    EXPECT_EQ(window.game().MazeGrid.dump(6, 3), plain(MazeFive));
}

// Loading a game of maze 4 while maze 5 runs, with one box of two already in place.
class RestoredGame : public ::testing::Test {
protected:
    // Maze 5 has to be running before the load, so that number, size and limit all have to change.
    // The two maze files are copied after the switch and just before the load, which makes any
    // later difference the work of the load itself.
    void SetUp() override {
        startPlaying(window);
        window.folder().writeText("data/G4.mzf", numberLines(gameRecord(125, 7, Restored, 4)));
        // Moves from maze 4 to maze 5; the assertions stop the test here if the switch failed, as
        // the later checks would then prove nothing.
        window->UpDownMaze->Press(TUpDown::Arrow::Next);
        ASSERT_EQ(window.game().MazeNo, 5);
        ASSERT_EQ(window->Maxstep->Text(), QStringLiteral("200"));
        window->btnMugen->click();
        mazeFourBefore = window.folder().readText("data/M4.mzf");
        mazeFiveBefore = window.folder().readText("data/M5.mzf");
        window.dialogAnswers = {window.folder().file("data/G4.mzf")};
        window->GmLD->Click();
    }

    // Man at (1, 1), one box already home at (3, 1), the other at (9, 3) just left of its place at
    // (10, 3).
    const std::vector<std::string> Restored = [] {
        std::vector<std::string> rows = mazeFour();
        rows[1] = "#@ *           #";
        rows[3] = "#        $.    #";
        return rows;
    }();
    GameWindow window = onMazeFour();
    std::string mazeFourBefore, mazeFiveBefore;
};

TEST_F(RestoredGame, ShowsTheRestoredMazeWithoutRestartingIt) {
    EXPECT_EQ(window.game().MazeGrid.dump(16, 16), plain(Restored));
    EXPECT_EQ(window.game().MazeNo, 4);
    EXPECT_EQ(window->edtMN->Text(), QStringLiteral("4"));
    EXPECT_EQ(window->UpDownMaze->Position(), 4);
    EXPECT_EQ(window->Edtstep->Text(), QStringLiteral("7"));
    EXPECT_EQ(window->lblCheck->Caption(), QStringLiteral("1"));
    EXPECT_EQ(window.game().ManX, 1);
    EXPECT_EQ(window.game().ManY, 1);
    EXPECT_EQ(window.tileColour(3, 1), PlayFolder::pictureColour("\\yuki.bmp"));
    EXPECT_EQ(window.tileColour(10, 3), PlayFolder::pictureColour("\\Pl.bmp"));
    // Column 5 is maze 5's right wall but floor in maze 4, so a stale tile would be seen here.
    EXPECT_EQ(window.tileColour(5, 1), PlayFolder::pictureColour("\\Back.bmp"))
        << "maze 5's tiles are gone";
    EXPECT_TRUE(window.game().Unlimited) << "a load leaves the lifted limit lifted";
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
}

// A game record has no line for the limit, so 300 must come from maze 4's own file; 200 would mean
// that maze 5's limit had stayed. The changed limit must not be written back to either maze file,
// and the path must still name the game save.
TEST_F(RestoredGame, TakesItsMazesStepLimitAndWritesNoMazeFile) {
    EXPECT_EQ(window.game().StepLimit, 300);
    EXPECT_EQ(window->Maxstep->Text(), QStringLiteral("300"));
    EXPECT_EQ(window->UDStep->Position(), 300);
    EXPECT_EQ(window.folder().readText("data/M4.mzf"), mazeFourBefore);
    EXPECT_EQ(window.folder().readText("data/M5.mzf"), mazeFiveBefore);
    EXPECT_EQ(window.game().FilePath, window.folder().file("data/G4.mzf"));
}

TEST_F(RestoredGame, IsWonWhenTheLastBoxStandsOnItsPlace) {
    EXPECT_EQ(window.game().BoxCount, 2);
    // Both counts must be right after a load, because the win depends on the stored boxes catching
    // up with the total.
    EXPECT_EQ(window.game().StoredCount, 1);
    window.tick();
    EXPECT_EQ(window->EdtPT->Text(), QStringLiteral("00:02:06"));
    // Two steps down and seven right take the man from (1, 1) to (8, 3) without touching a box, so
    // the game must still be active.
    window.keys("ddrrrrrrr"); // beside the box on floor
    EXPECT_TRUE(window.game().PlayActive);
    // The tenth move pushes the box from (9, 3) onto (10, 3). With 7 restored steps the total is
    // 17, which replaces the 300 on the second line of maze 4's file.
    window.key(Qt::Key_Right);
    EXPECT_FALSE(window.game().PlayActive);
    EXPECT_EQ(window->MPly3.OpenedFile(), window.folder().file("音源/Joycrowd.wav"));
    // Seven steps restored and ten taken: the result is recorded in maze 4's file.
    EXPECT_EQ(window.folder().readNumbers("data/M4.mzf")[1], 17);
}

} // namespace
} // namespace kelmo::testing

// SPDX-License-Identifier: MIT
// The game by name: a maze file or a game save file picked in the open dialog starts a game, the
// second dialog of the step-limit change, and a file that fails to read.

// own
#include "game_window.h"
#include "maze_four.h"

// GoogleTest
#include <gtest/gtest.h>

// std
#include <ostream>

namespace kelmo::testing {
namespace {

// Starts games from files picked in the open dialog and checks what the window and the game state
// hold afterwards. Each test builds a window on maze 4, pushes one box home, lifts the step limit
// and sets the clock to 50, so that leftovers of the old game would show. The picked file is read
// as a maze record even when a game save wrote it, which turns its seconds into the lead value and
// its steps into the step limit. The flag AskFileOnLoad links the command to the maze load: while
// it is 1, a load asks for a file.
std::string plain(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows)
        text += row + '\n';
    return text;
}

GameWindow onMazeFour() {
    return GameWindow([](PlayFolder& folder) {
        folder.writeSettings(12, 4);
        folder.writeMaze(4, mazeFour(), 300);
    });
}

// The board on the screen and one box pushed onto its place; ticks come only from the test.
void startPlaying(GameWindow& window) {
    window->PTim->SetInterval(0);
    window.tick();
    window.key(Qt::Key_Right);
    window->btnMugen->click();
    window.game().ElapsedSeconds = 50;
}

// One picked file and what the window must show for it. The first two numbers of the record have
// two readings, so 75 and 40 are seconds and steps to a game save but lead value and limit here.
struct NamedFile {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::int32_t> record; // lead or seconds, limit or steps, number, ...
    const char* stored;
    std::int32_t boxes;
    int upDownStep;
};

void PrintTo(const NamedFile& c, std::ostream* out) {
    *out << c.name;
}

class GameByName : public ::testing::TestWithParam<NamedFile> {};

// The limit read differs from the one shown: the redraw's step-limit handler loads the maze while
// the load still asks, so the dialog opens a second time.
TEST_P(GameByName, StartsOnTheFileReadAsAMazeAndAsksAgainForTheNewLimit) {
    const NamedFile& c = GetParam();
    auto window = onMazeFour();
    startPlaying(window);
    const std::string bytes = numberLines(c.record);
    window.folder().writeText("data/named.mzf", bytes);
    const std::string path = window.folder().file("data/named.mzf");
    // One answer for each of the two dialogs; both name the same file, so the second load repeats
    // the first.
    window.dialogAnswers = {path, path};
    window->Simei->Click();

    const GameState& game = window.game();
    EXPECT_EQ(window.dialogsShown, 2);
    EXPECT_EQ(window.folder().readText("data/named.mzf"), bytes) << "written back as it was";
    EXPECT_EQ(game.MazeLeadValue, c.record[0]);
    EXPECT_EQ(game.StepLimit, c.record[1]);
    EXPECT_EQ(window->Maxstep->Text(), QString::number(c.record[1]));
    // The up-down need not agree with the limit: for a limit of 40 it is expected at 100, while
    // the game and the edit box hold 40.
    EXPECT_EQ(window->UDStep->Position(), c.upDownStep);
    EXPECT_EQ(game.MazeNo, c.record[2]);
    EXPECT_EQ(window->edtMN->Text(), QString::number(c.record[2]));
    EXPECT_EQ(window->UpDownMaze->Position(), c.record[2]);
    EXPECT_EQ(game.MazeGrid.dump(c.rows[0].size(), c.rows.size()), plain(c.rows))
        << "shown without restarting from the numbered maze";
    EXPECT_EQ(game.StepCount, 0);
    EXPECT_EQ(window->Edtstep->Text(), QStringLiteral("0"));
    EXPECT_EQ(game.ElapsedSeconds, 0);
    EXPECT_EQ(window->lblCheck->Caption(), QString(c.stored));
    // Counts boxes on and off their places: the saved game has one of each, giving 2 here and a
    // caption of 1.
    EXPECT_EQ(game.BoxCount, c.boxes);
    EXPECT_TRUE(game.Unlimited) << "naming a game leaves the lifted limit lifted";
    EXPECT_EQ(game.AskFileOnLoad, 0);
    EXPECT_EQ(window.tileColour(10, 10), colors::SkyBlue) << "the larger maze is cleared away";
    EXPECT_EQ(window.tileColour(1, 1), PlayFolder::pictureColour("\\ErzaL.bmp"));
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
}

const std::vector<std::string> MazeSeven = {"######", "#@ $.#", "######"};
const std::vector<std::string> SavedGame = {"#######", "#@*$ .#", "#######"};

// Takes the numbers in the order of the file's lines, whereas mazeRecord wants the second line
// first and the first line last.
std::vector<std::int32_t> withHeader(const std::vector<std::string>& rows, std::int32_t first,
                                     std::int32_t second, std::int32_t number) {
    return mazeRecord(rows, second, number, first);
}

INSTANTIATE_TEST_SUITE_P(Files, GameByName,
                         ::testing::Values(NamedFile{"MazeFile", MazeSeven,
                                                     withHeader(MazeSeven, 0, 120, 7), "0", 1, 120},
                                           NamedFile{"GameSaveFile", SavedGame,
                                                     withHeader(SavedGame, 75, 40, 6), "1", 2,
                                                     100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameByNameCancelled, LeavesTheGameInProgress) {
    auto window = onMazeFour();
    startPlaying(window);
    const std::string position = window.game().MazeGrid.dump(16, 16);
    // An empty answer stands for a cancelled dialog.
    window.dialogAnswers = {std::nullopt};
    window->Simei->Click();
    EXPECT_EQ(window.dialogsShown, 1);
    EXPECT_EQ(window.game().MazeGrid.dump(16, 16), position);
    EXPECT_EQ(window.game().StepCount, 1);
    EXPECT_EQ(window.game().ElapsedSeconds, 50);
    EXPECT_EQ(window.game().StoredCount, 1);
    EXPECT_EQ(window.game().AskFileOnLoad, 0) << "the next restart asks nothing";
    window->BitInit->click();
    EXPECT_EQ(window.dialogsShown, 1);
    EXPECT_EQ(window.game().MazeGrid.dump(16, 16), plain(mazeFour()));
}

TEST(GameByNameFailing, LeavesTheGameAndKeepsAskingUntilTheNextRedraw) {
    auto window = onMazeFour();
    startPlaying(window);
    // The lead value 0 still converts; the second line, the limit, is the one that fails.
    window.folder().writeText("data/broken.mzf", numberLines({0}) + "x\r\n");
    window.dialogAnswers = {window.folder().file("data/broken.mzf")};
    window->Simei->Click();
    EXPECT_EQ(window.errors, std::vector<std::string>{"'x' は整数ではありません."});
    EXPECT_EQ(window.game().StepCount, 1);
    EXPECT_EQ(window.game().ElapsedSeconds, 50);
    EXPECT_EQ(window.game().AskFileOnLoad, 1);

    // The flag is still 1, so the restart needs an answer of its own. Cancelling it falls back to
    // the numbered maze 4 and clears the flag.
    window.dialogAnswers = {std::nullopt};
    window->BitInit->click();
    EXPECT_EQ(window.dialogsShown, 2) << "the restart's maze load asks too";
    EXPECT_EQ(window.game().AskFileOnLoad, 0);
    EXPECT_EQ(window.game().MazeGrid.dump(16, 16), plain(mazeFour()));
}

} // namespace
} // namespace kelmo::testing

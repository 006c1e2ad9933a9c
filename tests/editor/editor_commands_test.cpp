// SPDX-License-Identifier: MIT
// The editor's commands: a new pattern and its numbering on saving, saving by name and the
// asking it leaves behind, reverting, and the keys while editing.

// own
#include "editor_board.h"

// std
#include <filesystem>
#include <functional>

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// Walls at (0, 0) and (1, 0), the man at (2, 2), a box at (3, 2), a storage place at (4, 2).
const std::vector<std::string> Painted = [] {
    // The same 16 × 16 cells a new pattern has. The replacements below are as long as what they
    // replace, so rows keep their 16 characters.
    std::vector<std::string> rows(16, std::string(16, ' '));
    rows[0].replace(0, 2, "##");
    rows[2].replace(2, 3, "@$.");
    return rows;
}();

// The rows as the grid's dump shows them.
std::string dumpOf(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows)
        text += row + "\n";
    return text;
}

// Paints the maze described by Painted through the window's own commands. The first two presses
// need no tool command, since a new pattern starts with the wall tool. Afterwards the editor is
// still armed and the pattern pending, which the saving and cancelling tests start from.
void paintNewPattern(GameWindow& window) {
    window->New->Click();
    pressCell(window, 0, 0);
    pressCell(window, 1, 0);
    window->Man->Click();
    pressCell(window, 2, 2);
    window->Item->Click();
    pressCell(window, 3, 2);
    window->Basho->Click();
    pressCell(window, 4, 2);
}

TEST(NewPattern, ShowsABlankNavyGridOverAClearedBoard) {
    auto window = startOn(Room);
    window.tick();
    // A value other than the expected 1, so that the check below shows the command resets the
    // tool.
    window.game().EditTool = 6;
    window->New->Click();
    const GameState& game = window.game();
    EXPECT_EQ(game.GridWidth, 16);
    EXPECT_EQ(game.GridHeight, 16);
    EXPECT_TRUE(game.NewMazePending);
    EXPECT_EQ(game.EditTool, 1);
    EXPECT_EQ(game.EditArmed, 1);
    EXPECT_EQ(game.EditorKind, 1);
    EXPECT_EQ(game.MazeGrid(0, 0), Floor);
    EXPECT_EQ(game.MazeGrid(1, 1), Floor);
    EXPECT_EQ(window->PanelEdit->Caption(), QStringLiteral("編集番号　1"));
    EXPECT_EQ(squareColour(window, 0, 0), NavySquare);
    EXPECT_EQ(squareColour(window, 15, 15), NavySquare);
    // The grid's 16 squares end at x = 288, so x = 292 is just to the right of it, where a play
    // board left undrawn over would still show.
    EXPECT_EQ(window.pixel(32 + 16 * 16 + 4, 40), Background) << "the play board is cleared";
}

TEST(NewPattern, SavesUnderTheNextNumberWritingTheSettingsFirst) {
    auto window = startOn(Room, 50);
    window.tick();
    paintNewPattern(window);
    window->AutoExit->Click();

    EXPECT_EQ(window.folder().readText("data/S.txt"), "13\r\n13\r\n");
    // The record carries the limit of 50 from the maze that was open before, together with the new
    // number 13.
    EXPECT_EQ(window.folder().readText("data/M13.mzf"), numberLines(mazeRecord(Painted, 50, 13)));
    EXPECT_EQ(window->Caption(), QString::fromStdString(window.folder().file("data/S.txt")));
    // A reference to the live state, so the checks after the key press below see the new values.
    const GameState& game = window.game();
    EXPECT_EQ(game.MazeCount, 13);
    EXPECT_EQ(game.MazeNo, 13);
    EXPECT_FALSE(game.NewMazePending);
    EXPECT_EQ(game.EditArmed, 0);
    EXPECT_EQ(game.AskFileOnSave, 0);
    EXPECT_EQ(window.dialogsShown, 0);
    EXPECT_FALSE(window->PanelEdit->isVisible());
    EXPECT_EQ(window->LblMax->Caption(), QStringLiteral("13"));
    EXPECT_EQ(window->edtMN->Text(), QStringLiteral("1")) << "the selector keeps the old number";

    // Play goes on with the new maze in play pictures, from the man placed in the editor.
    EXPECT_EQ(window.tileColour(2, 2), PlayFolder::pictureColour("\\ErzaL.bmp"));
    EXPECT_EQ(window.tileColour(0, 0), PlayFolder::pictureColour("\\mominoki.bmp"));
    window.key(Qt::Key_Down);
    EXPECT_EQ(game.ManY, 3);
    EXPECT_EQ(game.StepCount, 1);
}

TEST(NewPattern, SettingsAreWrittenEvenWhenTheMazeFileCannotBe) {
    auto window = startOn(Room);
    // A folder under the maze file's name makes writing that file fail, while S.txt can still be
    // written.
    std::filesystem::create_directories(window.folder().file("data/M13.mzf"));
    window.tick();
    paintNewPattern(window);
    window->AutoExit->Click();
    EXPECT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.folder().readText("data/S.txt"), "13\r\n13\r\n");
    EXPECT_EQ(window->Caption(), QString::fromStdString(window.folder().file("data/S.txt")));
    // The new number is counted although its maze file was not written.
    EXPECT_EQ(window.game().MazeCount, 13);
}

TEST(NewPattern, SecondAutoSaveRewritesTheSameFile) {
    auto window = startOn(Room, 50);
    window.tick();
    paintNewPattern(window);
    window->AutoExit->Click();
    // Changes the settings and removes the maze file between the two saves. The second save must
    // bring back M13.mzf and leave S.txt alone, which shows it takes the path without a new
    // number.
    window.folder().writeText("data/S.txt", "99\r\n99\r\n");
    window.folder().remove("data/M13.mzf");

    window->AutoExit->Click();
    EXPECT_EQ(window.game().MazeCount, 13);
    EXPECT_EQ(window.folder().readText("data/S.txt"), "99\r\n99\r\n") << "no new number";
    EXPECT_EQ(window.folder().readText("data/M13.mzf"), numberLines(mazeRecord(Painted, 50, 13)));
    EXPECT_FALSE(window.folder().exists("data/M14.mzf"));
}

TEST(SaveByName, KeepsThePendingPatternForTheNextAutoSave) {
    auto window = startOn(Room, 50);
    window.tick();
    window.dialogAnswers = {window.folder().file("data/Chosen.mzf")};
    paintNewPattern(window);
    // Set by hand so that the return to 0 after the save can be seen.
    window.game().StepCount = 4;
    window->Nsave->Click();

    // The pattern has no number of its own until the automatic save, so the record still holds 1,
    // the number of the maze opened at the start.
    EXPECT_EQ(window.folder().readText("data/Chosen.mzf"), numberLines(mazeRecord(Painted, 50, 1)));
    const GameState& game = window.game();
    // Saving by name ends the mouse editing but not the pending state, so the automatic save below
    // still gives the pattern number 13. It also leaves AskFileOnSave set, which the automatic
    // save clears.
    EXPECT_TRUE(game.NewMazePending);
    EXPECT_EQ(game.AskFileOnSave, 1);
    EXPECT_EQ(game.EditArmed, 0);
    EXPECT_EQ(game.StepCount, 0);
    EXPECT_TRUE(window->PanelEdit->isVisible());
    EXPECT_EQ(window.tileColour(2, 2), PlayFolder::pictureColour("\\ErzaL.bmp"));

    window->AutoExit->Click();
    EXPECT_EQ(window.dialogsShown, 1) << "the automatic save does not ask";
    EXPECT_EQ(game.AskFileOnSave, 0);
    EXPECT_EQ(window.folder().readText("data/M13.mzf"), numberLines(mazeRecord(Painted, 50, 13)));

    // Saving a numbered maze by name puts its number into the selector.
    window.dialogAnswers = {window.folder().file("data/Again.mzf")};
    window->Nsave->Click();
    EXPECT_EQ(window->edtMN->Text(), QStringLiteral("13"));
    EXPECT_EQ(window->UpDownMaze->Position(), 13);
}

// Follows AskFileOnSave through several saves by counting the dialogs: one for the save by name,
// one for the button, two for the completion, and none once the automatic save has cleared the
// flag.
TEST(SaveByName, LaterSavesAskUntilTheAutoSave) {
    const std::vector<std::string> rows = {"#######", "#@$.  #", "#     #", "#######"};
    auto window = startOn(rows, 10);
    window.tick();
    window->Maze->Click();
    pressCell(window, 4, 2);
    window.dialogAnswers = {window.folder().file("data/Named.mzf")};
    window->Nsave->Click();
    std::vector<std::string> edited = rows;
    // The row comes first here and the column second, the other way round from the press on cell
    // (4, 2).
    edited[2][4] = '#';
    EXPECT_EQ(window.folder().readNumbers("data/Named.mzf"), mazeRecord(edited, 10, 1));

    // "記録" asks; cancelling writes the maze's own file.
    window.dialogAnswers = {std::nullopt};
    window->BtnMem->click();
    EXPECT_EQ(window.dialogsShown, 2);
    EXPECT_EQ(window.folder().readNumbers("data/M1.mzf"), mazeRecord(edited, 10, 1));

    // A completion in fewer steps saves through the step-limit edit and itself: both ask.
    window.dialogAnswers = {window.folder().file("data/A.mzf"), window.folder().file("data/B.mzf")};
    // Pushes the only box from (2, 1) onto the storage place at (3, 1). That wins in 1 step
    // against a limit of 10, so the limit changes as well.
    window.key(Qt::Key_Right);
    EXPECT_FALSE(window.game().PlayActive);
    EXPECT_EQ(window.dialogsShown, 4);
    EXPECT_EQ(window.game().AskFileOnSave, 1);

    window->AutoExit->Click();
    window->BtnMem->click();
    EXPECT_EQ(window.dialogsShown, 4);
    EXPECT_EQ(window.game().AskFileOnSave, 0);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
}

TEST(Cancel, RevertsTheMazeAndKeepsTheEditorArmed) {
    auto window = startOn(Room);
    window.tick();
    window->Item->Click();
    pressCell(window, 2, 2);
    window->cancel->Click();

    const GameState& game = window.game();
    // The box placed before the cancel is gone because the maze was read again from its file. The
    // tool, the kind and the indicator stay, so the next press edits at once.
    EXPECT_EQ(game.MazeGrid(2, 2), Floor);
    EXPECT_EQ(game.EditArmed, 1);
    EXPECT_EQ(game.EditorKind, 1);
    EXPECT_EQ(game.EditTool, 2);
    EXPECT_TRUE(window->PanelEdit->isVisible());
    EXPECT_EQ(window.tileColour(0, 0), PlayFolder::pictureColour("\\mominoki.bmp"));

    // Presses still edit the reloaded grid, painting squares over the play pictures.
    pressCell(window, 2, 3);
    // This cell is a storage place in the room, and the box tool writes a plain Box over it, not
    // BoxOnGoal.
    EXPECT_EQ(game.MazeGrid(2, 3), Box);
    EXPECT_EQ(squareColour(window, 2, 3), SkyBlueSquare);
}

TEST(Cancel, NewPatternWithoutAMazeFileStaysAndIsDrawnInPlayPictures) {
    auto window = startOn(Room);
    window.tick();
    paintNewPattern(window);
    // With its file gone there is nothing to go back to, so cancelling clears the pending state
    // but keeps the painted cells and their 16 × 16 size.
    window.folder().remove("data/M1.mzf");
    window->cancel->Click();
    const GameState& game = window.game();
    EXPECT_FALSE(game.NewMazePending);
    EXPECT_EQ(game.GridWidth, 16);
    EXPECT_EQ(game.MazeGrid.dump(16, 16), dumpOf(Painted));
    EXPECT_EQ(window.tileColour(0, 0), PlayFolder::pictureColour("\\mominoki.bmp"));
    EXPECT_EQ(window.tileColour(3, 2), PlayFolder::pictureColour("\\yuki.bmp"));
    EXPECT_EQ(window.game().EditArmed, 1);
}

TEST(EditingKeys, MoveTheManOfAnExistingMazeAsInPlay) {
    auto window = startOn(Room);
    window.tick();
    window->Maze->Click();
    window.key(Qt::Key_Right);
    // The cell to the right of the man is free in this room, so the key is a plain step from
    // column 1 to column 2.
    EXPECT_EQ(window.game().ManX, 2);
    EXPECT_EQ(window.game().StepCount, 1);
    EXPECT_EQ(window.game().MazeGrid(2, 1), Man);
    EXPECT_EQ(window.tileColour(2, 1), PlayFolder::pictureColour("\\ErzaR.bmp"))
        << "a 48 × 48 picture over the grid";
}

TEST(EditingKeys, WaitOnANewPatternUntilItIsSaved) {
    auto window = startOn(Room);
    window.tick();
    paintNewPattern(window);
    // Were the keys taken, the first step right would push the box from (3, 2) to (4, 2), which
    // the dump below would show even if the man came back to where he began.
    window.keys("rdlu");
    EXPECT_EQ(window.game().StepCount, 0);
    EXPECT_EQ(window.game().MazeGrid.dump(16, 16), dumpOf(Painted));

    window->AutoExit->Click();
    window.key(Qt::Key_Down);
    EXPECT_EQ(window.game().ManY, 3);
    EXPECT_EQ(window.game().StepCount, 1);
}

struct SavingCommand {
    const char* name;
    // Takes the window as an argument because a fresh one is made inside the test, after the table
    // of commands has been built.
    std::function<void(GameWindow&)> save;
};

void PrintTo(const SavingCommand& command, std::ostream* out) {
    *out << command.name;
}

class SaveThenPlay : public ::testing::TestWithParam<SavingCommand> {};

// Play goes on with the saved maze, so its boxes are counted as a restart would count them:
// the maze is won exactly when every box of it is stored.
TEST_P(SaveThenPlay, WinsTheSavedMazeWhenEveryBoxIsStored) {
    auto window = startOn(Room, 50);
    window.tick();
    paintNewPattern(window);
    GetParam().save(window);
    const GameState& game = window.game();
    // The room opened first has two boxes and the painted maze one. A count left over from the
    // room would be 2, and the single push below could not win.
    EXPECT_EQ(game.BoxCount, 1);
    EXPECT_EQ(game.StoredCount, 0);
    EXPECT_EQ(window->lblCheck->Caption(), QStringLiteral("0"));

    window.key(Qt::Key_Right);
    EXPECT_FALSE(game.PlayActive) << "no win with every box stored";
    EXPECT_EQ(window.pixel(240 + 64, 200 + 36), PlayFolder::pictureColour("\\Champ.bmp"));
    // The winning push is the first step, so the limit falls from 50 to 1.
    EXPECT_EQ(game.StepLimit, 1);
    EXPECT_TRUE(window.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SaveThenPlay,
    ::testing::Values(SavingCommand{"AutoSave", [](GameWindow& w) { w->AutoExit->Click(); }},
                      SavingCommand{"SaveByName",
                                    [](GameWindow& w) {
                                        // The completion's saves ask again.
                                        const std::string chosen =
                                            w.folder().file("data/Chosen.mzf");
                                        // One answer for the save by name and two for the saves
                                        // the completion makes, as AskFileOnSave is still set
                                        // then. The automatic save needs no answers because it
                                        // clears that flag.
                                        w.dialogAnswers = {chosen, chosen, chosen};
                                        w->Nsave->Click();
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelmo::testing

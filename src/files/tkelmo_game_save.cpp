// SPDX-License-Identifier: MIT
// Saving and restoring a game in progress, and starting a game on a maze file picked by name.
#include "ui/tkelmo.h"

// own
#include "files/game_paths.h"
#include "files/record_files.h"
#include "files/text_file.h"

// std
#include <algorithm>
#include <optional>

namespace kelmo {
namespace {

// A restored or named position may have boxes in place already. Counting every box, and those on
// a storage place as stored, makes the game won exactly when every box stands on one; the
// side panel then shows the boxes in place.
void countBoxes(GameState& game) {
    game.BoxCount = 0;
    game.StoredCount = 0;
    for (int x = 0; x < std::min(game.GridWidth, CellGrid::MaxUsedSize); ++x)
        for (int y = 0; y < std::min(game.GridHeight, CellGrid::MaxUsedSize); ++y) {
            const std::int32_t code = game.MazeGrid(x, y);
            if (holdsBox(code)) ++game.BoxCount;
            if (code == CellCode::BoxOnGoal) ++game.StoredCount;
        }
}

// The step limit in the maze file of the current maze number, when that file exists and its limit
// line reads. Only the limit is taken: the grid keeps the restored position.
std::optional<std::int32_t> mazeFileStepLimit(const GameState& game) {
    const std::string path = mazePath(game, game.MazeNo);
    if (!fileExists(path)) return std::nullopt;
    LineReader in(path);
    in.readLine(); // lead value
    return parseInteger(in.readLine());
}

// Shows the maze number, the step limit's up-down and the stored boxes without running any
// change handler: a new maze number would restart the maze from its file and lose the position.
void showGameNumbers(TKelmo& window) {
    const GameState& game = window.Game;
    window.edtMN->SetTextSilently(game.MazeNo);
    window.UpDownMaze->SetPosition(game.MazeNo);
    window.UDStep->SetPosition(game.StepLimit);
    window.lblCheck->SetCaption(game.StoredCount);
}

} // namespace

void TKelmo::GmSVClick() {
    // Cancelling does not cancel the save: it goes to the maze's default game file.
    Game.FilePath =
        SaveDlg->Execute() ? SaveDlg->FileName.toStdString() : gamePath(Game, Game.MazeNo);
    writeGameRecord(Game.FilePath, Game);
}

void TKelmo::GmLDClick() {
    History.Clear(); // a loaded game begins a history of its own
    Game.FilePath =
        OpenDlg->Execute() ? OpenDlg->FileName.toStdString() : gamePath(Game, Game.MazeNo);
    readGameRecord(Game.FilePath, Game);

    // The restored game goes on under its own maze's limit. The limit is shown before the redraw
    // so that the redraw finds it unchanged: the step-limit handler would reread the maze file
    // into the grid, replacing the restored position, and write the file again.
    countBoxes(Game);
    if (const auto limit = mazeFileStepLimit(Game)) Game.StepLimit = *limit;
    Maxstep->SetTextSilently(Game.StepLimit);
    showGameNumbers(*this);
    cls();
    Gamen();
}

void TKelmo::SimeiClick() {
    History.Clear();
    Game.AskFileOnLoad = 1;
    MLoad();
    Game.StepCount = 0;
    Game.ElapsedSeconds = 0;
    cls();
    // A limit other than the one shown runs the step-limit handler here, whose maze load still
    // asks for the file.
    Gamen();
    countBoxes(Game);
    showGameNumbers(*this);
}

} // namespace kelmo

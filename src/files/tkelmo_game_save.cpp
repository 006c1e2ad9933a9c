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

// A cancelled file dialog cancels its command: going on with the maze's default file would write
// over an earlier save, or throw away the game in progress.

void TKelmo::GmSVClick() {
    EndPlay(PlayChange::PlayerAct); // a walk does not go on behind the dialog
    if (!SaveDlg->Execute()) return;
    Game.FilePath = SaveDlg->FileName.toStdString();
    writeGameRecord(Game.FilePath, Game);
}

void TKelmo::GmLDClick() {
    EndPlay(PlayChange::PlayerAct);
    if (!OpenDlg->Execute()) return;
    EndPlay(PlayChange::GameLoad); // a loaded game begins a history of its own
    Game.FilePath = OpenDlg->FileName.toStdString();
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
    EndPlay(PlayChange::PlayerAct);
    Game.AskFileOnLoad = 1;
    // The maze load's question, asked first, so that a cancel leaves the game in progress.
    if (!OpenDlg->Execute()) {
        Game.AskFileOnLoad = 0;
        return;
    }
    EndPlay(PlayChange::GameByName);
    Game.FilePath = OpenDlg->FileName.toStdString();
    ReadMazeFile();
    Game.StepCount = 0;
    Game.PushCount = 0;
    Game.ElapsedSeconds = 0;
    cls();
    // A limit other than the one shown runs the step-limit handler here, whose maze load still
    // asks for the file.
    Gamen();
    countBoxes(Game);
    showGameNumbers(*this);
}

} // namespace kelmo

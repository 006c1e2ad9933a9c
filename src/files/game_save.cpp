// SPDX-License-Identifier: MIT
// Saving and restoring a game in progress, and starting a game on a maze file picked by name.
#include "ui/tkelmo.h"

// own
#include "files/game_paths.h"
#include "files/number_text.h"
#include "files/record_files.h"

namespace kelmo {

void TKelmo::GmSVClick() {
    // Cancelling does not cancel the save: it goes to the maze's default game file.
    Game.FilePath =
        SaveDlg->Execute() ? SaveDlg->FileName.toStdString() : gamePath(Game, Game.MazeNo);
    writeGameRecord(Game.FilePath, Game);
}

void TKelmo::GmLDClick() {
    Game.FilePath =
        OpenDlg->Execute() ? OpenDlg->FileName.toStdString() : gamePath(Game, Game.MazeNo);
    readGameRecord(Game.FilePath, Game);
}

void TKelmo::SimeiClick() {
    Game.AskFileOnLoad = 1;
    MLoad();
    Game.StepCount = 0;
    Game.ElapsedSeconds = 0;
    Gamen();
}

} // namespace kelmo

// SPDX-License-Identifier: MIT
// The window's maze and settings file operations: which file, then the record.
#include "ui/tkelmo.h"

// own
#include "files/game_paths.h"
#include "files/record_files.h"
#include "files/text_file.h"

namespace kelmo {

std::string TKelmo::Dir(const std::string& subPath) const {
    return kelmo::Dir(Game, subPath);
}

void TKelmo::MLoad() {
    if (Game.AskFileOnLoad == 1 && OpenDlg->Execute())
        Game.FilePath = OpenDlg->FileName.toStdString();
    else
        Game.FilePath = mazePath(Game, Game.MazeNo);
    ReadMazeFile();
}

void TKelmo::ReadMazeFile() {
    // A maze without a file leaves the maze in memory as it is.
    if (!fileExists(Game.FilePath)) return;
    readMazeRecord(Game.FilePath, Game);
}

void TKelmo::MSave() {
    if (Game.AskFileOnSave == 1) {
        // Cancelling does not cancel the save: it goes to the maze's own file.
        if (SaveDlg->Execute())
            Game.FilePath = SaveDlg->FileName.toStdString();
        else
            Game.FilePath = mazePath(Game, Game.MazeNo);
    }
    writeMazeRecord(Game.FilePath, Game);
}

void TKelmo::Sload() {
    Game.FilePath = settingsPath(Game);
    readSettingsRecord(Game.FilePath, Game);
    settingsRead_ = true;
}

void TKelmo::Ssave() {
    Game.FilePath = settingsPath(Game);
    SetCaption(QString::fromStdString(Game.FilePath));
    writeSettingsRecord(Game.FilePath, Game);
}

} // namespace kelmo

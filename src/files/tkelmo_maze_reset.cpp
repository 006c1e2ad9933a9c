// SPDX-License-Identifier: MIT
// Bringing a maze back as the game shipped it: its file is replaced by the one in the installed
// play folder template, after the player confirms, and the maze starts again.
#include "ui/tkelmo.h"

// own
#include "files/game_paths.h"
#include "files/template_folder.h"
#include "files/text_file.h"
#include "platform/confirm_box.h"
#include "platform/file_copy.h"
#include "platform/translation.h"

// Qt
#include <QCoreApplication>
#include <QFileInfo>
#include <QtGlobal>

namespace kelmo {

std::string TKelmo::TemplateMazePath() const {
    // The launcher names the template it seeded the player's folder from; without it, the one
    // the build or the installation keeps beside the game.
    GameState shipped;
    shipped.StartDir = templateFolder(qEnvironmentVariable("KELMO_TEMPLATE").toStdString(),
                                      QCoreApplication::applicationDirPath().toStdString());
    if (shipped.StartDir.empty()) return {};
    const std::string path = mazePath(shipped, Game.MazeNo);
    if (!fileExists(path)) return {};
    // Played in the template itself, the maze has nowhere else to come back from.
    if (QFileInfo(QString::fromStdString(path)).canonicalFilePath() ==
        QFileInfo(QString::fromStdString(mazePath(Game, Game.MazeNo))).canonicalFilePath())
        return {};
    return path;
}

void TKelmo::ResetMazeClick() {
    EndPlay(PlayChange::PlayerAct); // a walk does not go on behind the question
    const std::string source = TemplateMazePath();
    if (source.empty()) return; // a maze of the player's own has nothing to go back to
    if (!ConfirmBox(
            Translated(QT_TRANSLATE_NOOP("Kelmo", "迷路 %1 を最初の状態に戻します。記録した局面と"
                                                  "最大歩数は失われます。よろしいですか？"))
                .arg(Game.MazeNo),
            seams_.questions))
        return;
    EndPlay(PlayChange::MazeReset);
    copyFileReplacing(source, mazePath(Game, Game.MazeNo));
    BitInitClick();
}

} // namespace kelmo

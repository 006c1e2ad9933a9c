// SPDX-License-Identifier: MIT
// Trying a maze while designing it ("試しに遊ぶ", F5): the maze under edit is played as it stands,
// without being saved. Escape, F5 again, the end of the game or any command that replaces the game
// brings the editor back with the maze exactly as it was before the trial.
#include "ui/tkelmo.h"

// own
#include "core/board_geometry.h"
#include "editor/board_note.h"
#include "platform/translation.h"

namespace kelmo {

bool TKelmo::TryingMaze() const {
    return Design.trial.has_value();
}

void TKelmo::TryMazeClick() {
    if (TryingMaze()) return EndTrial(TrialEnd::Stopped);
    if (!DesigningMaze()) return;
    DesignMouseUp();
    EndPlay(PlayChange::PlayerAct);
    Design.trial =
        EditorDesign::Trial{EditedNow(),         Counters(),    Game.BoxCount,  Game.StoredCount,
                            Game.ElapsedSeconds, Game.EditTool, Game.PlayActive};
    // Play as after a save: the boxes counted as a restart counts them, from no step.
    Game.EditArmed = 0;
    Game.StepCount = 0;
    Game.PushCount = 0;
    Game.ElapsedSeconds = 0;
    Game.BoxCount = Game.MazeGrid.count(Game.GridWidth, Game.GridHeight, CellCode::Box);
    Game.StoredCount = 0;
    lblCheck->SetCaption(QStringLiteral("0"));
    Session.history.Clear();
    ShowDesignLegend(); // hidden while playing
    PanelEdit->hide();
    cls();
    Gamen();
    if (!Design.trialNote) Design.trialNote = makeBoardNote(Client(), QStringLiteral("TrialNote"));
    showBoardNote(*Design.trialNote,
                  Translated(QT_TRANSLATE_NOOP("Kelmo", "試しに遊んでいます（Esc で編集に戻る）")),
                  geometry::HintMessageLeft, geometry::HintMessageTop);
}

void TKelmo::EndTrial(TrialEnd end) {
    if (!TryingMaze()) return;
    const EditorDesign::Trial trial = *Design.trial;
    Design.trial.reset();
    Session.walk.Stop();
    Session.history.Clear();
    PutBackEdited(trial.maze);
    RestoreCounters(trial.counters);
    Game.BoxCount = trial.boxCount;
    Game.StoredCount = trial.storedCount;
    Game.ElapsedSeconds = trial.elapsedSeconds;
    Game.PlayActive = trial.playActive;
    Game.EditTool = trial.editTool;
    Game.EditorKind = 1;
    Game.EditArmed = 1;
    Waku();
    switch (end) {
    case TrialEnd::Stopped:
        Design.trialNote->hide();
        break;
    case TrialEnd::Won:
        showBoardNote(*Design.trialNote,
                      Translated(QT_TRANSLATE_NOOP("Kelmo", "試しに遊んだ迷路が解けました")),
                      geometry::HintMessageLeft, geometry::HintMessageTop);
        break;
    case TrialEnd::Lost:
        showBoardNote(
            *Design.trialNote,
            Translated(QT_TRANSLATE_NOOP("Kelmo", "試しに遊んだ迷路は歩数の上限を超えました")),
            geometry::HintMessageLeft, geometry::HintMessageTop);
        break;
    }
}

} // namespace kelmo

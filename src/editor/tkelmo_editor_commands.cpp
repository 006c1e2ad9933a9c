// SPDX-License-Identifier: MIT
// The maze editor's menu: choosing a tool (which opens the editor on the maze in play), a blank
// new maze, and ending the editing by saving or reverting.
#include "ui/tkelmo.h"

// own
#include "core/wrapping.h"
#include "editor/edit_tools.h"
#include "files/game_paths.h"

namespace kelmo {
namespace {

// Play goes on with the saved maze, so its boxes are counted as a restart counts them: the maze
// is won exactly when every box of it is stored.
void countBoxesForPlay(TKelmo& window) {
    GameState& game = window.Game;
    game.BoxCount = game.MazeGrid.count(game.GridWidth, game.GridHeight, CellCode::Box);
    game.StoredCount = 0;
    window.lblCheck->SetCaption(QStringLiteral("0"));
}

// Saving ends a design: its edits can no longer be taken back and the legend goes.
void endDesign(TKelmo& window) {
    window.Design.stroke.reset();
    window.Design.history.Clear();
    window.ShowDesignLegend();
}

} // namespace

void TKelmo::OpenMazeEditor(int tool) {
    EndPlay(PlayChange::EditorOpen);
    if (Game.EditArmed == 0 || Game.EditorKind != 1) Design.history.Clear(); // a design begins
    Game.EditTool = tool;
    Game.EditorKind = 1;
    Game.EditArmed = 1;
    Waku();
}

void TKelmo::MazeClick() {
    OpenMazeEditor(WallTool);
}
void TKelmo::ItemClick() {
    OpenMazeEditor(BoxTool);
}
void TKelmo::ManClick() {
    OpenMazeEditor(ManTool);
}
void TKelmo::SizeClick() {
    OpenMazeEditor(SizeTool);
}
void TKelmo::BashoClick() {
    OpenMazeEditor(GoalTool);
}

void TKelmo::NewClick() {
    EndPlay(PlayChange::EditorOpen);
    Design.history.Clear();
    Game.EditorKind = 1;
    Game.GridWidth = 16;
    Game.GridHeight = 16;
    Game.NewMazePending = true;
    Game.MazeGrid.fill(16, 16, CellCode::Floor);
    Game.EditArmed = 1;
    Game.EditTool = WallTool;
    cls();
    Waku();
}

void TKelmo::NsaveClick() {
    if (!EditedMazeMaySave()) return;
    EndPlay(PlayChange::EditorSave);
    Game.AskFileOnSave = 1;
    Game.EditArmed = 0;
    Game.StepCount = 0;
    Game.PushCount = 0; // the strip over the board counts the pushes of the game that starts
    Game.ElapsedSeconds = 0;
    UpDownMaze->SetPosition(Game.MazeNo);
    edtMN->SetText(Game.MazeNo);
    endDesign(*this);
    MSave();
    countBoxesForPlay(*this);
    Gamen();
    SolveSavedMaze();
}

void TKelmo::AutoExitClick() {
    if (!EditedMazeMaySave()) return;
    EndPlay(PlayChange::EditorSave);
    Game.AskFileOnSave = 0;
    Game.EditArmed = 0;
    Game.StepCount = 0;
    Game.PushCount = 0; // the strip over the board counts the pushes of the game that starts
    Game.ElapsedSeconds = 0;
    if (Game.NewMazePending) {
        // A new maze takes the next free number; the settings are written before the maze.
        Game.NewMazePending = false;
        Game.MazeCount = wrappingAdd(Game.MazeCount, 1);
        Game.MazeNo = Game.MazeCount;
        Ssave();
        Game.FilePath = mazePath(Game, Game.MazeNo);
    }
    PanelEdit->hide();
    endDesign(*this);
    MSave();
    countBoxesForPlay(*this);
    Gamen();
    SolveSavedMaze();
}

void TKelmo::cancelClick() {
    EndPlay(PlayChange::Restart);
    Game.NewMazePending = false;
    Design.history.Clear();
    BitInitClick();
}

} // namespace kelmo

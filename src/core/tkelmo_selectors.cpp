// SPDX-License-Identifier: MIT
// Choosing the maze by number, setting the step limit (stored in the maze file at once), and
// recording the position in play.
#include "ui/tkelmo.h"

// own
#include "files/number_text.h"

namespace kelmo {

void TKelmo::UpDownMazeClick(TUpDown::Arrow) {
    const int p = UpDownMaze->Position();
    if (p > Game.MazeCount) {
        UpDownMaze->SetPosition(Game.MazeCount);
        return;
    }
    EndPlay(PlayChange::MazeNumber);
    Game.MazeNo = p;
    edtMN->SetText(p);
    BitInitClick();
}

void TKelmo::edtMNChange() {
    EndPlay(PlayChange::MazeNumber);
    const std::int32_t v = parseInteger(edtMN->Text().toStdString()).value_or(Game.MazeCount);
    if (v > Game.MazeCount) {
        // Runs this handler again, which then finds the highest maze.
        edtMN->SetText(Game.MazeCount);
        return;
    }
    UpDownMaze->SetPosition(v);
    Game.MazeNo = v;
    BitInitClick();
}

void TKelmo::UDStepClick(TUpDown::Arrow) {
    Game.StepLimit = UDStep->Position();
    Maxstep->SetText(Game.StepLimit);
}

void TKelmo::MaxstepChange() {
    EndPlay(PlayChange::StepLimit);
    const std::int32_t a = parseInteger(Maxstep->Text().toStdString()).value_or(Game.StepLimit);
    Game.StepLimit = a;
    MLoad();
    Game.StepLimit = a;
    MSave();
    UDStep->SetPosition(Game.StepLimit);
}

void TKelmo::BtnMemClick() {
    EndPlay(PlayChange::Record); // the recorded position is where taking moves back stops
    MSave();
}

} // namespace kelmo

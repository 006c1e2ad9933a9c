// SPDX-License-Identifier: MIT
// The one-second tick: keeps the music going, puts the board on the screen the first time, and
// shows the time of day and the elapsed time.
#include "ui/tkelmo.h"

// own
#include "clock/elapsed_text.h"
#include "core/wrapping.h"
#include "platform/time_of_day.h"
#include "sound/sound_table.h"

namespace kelmo {

void TKelmo::PTimTimer() {
    // After a failed start-up only the clock runs: the music, the board and the step sound rest
    // on what start-up never prepared, and the player has seen its one error box already.
    if (StartupComplete()) {
        if (MPly4.Mode() == TMPModes::mpStopped && Game.MusicOn && Game.PlayActive) song4();
        if (Game.FirstTickDone == 0) {
            Gamen();
            Game.FirstTickDone = 1;
            oto1(StepSound);
        }
    }
    EdtNT->SetText(TimeToStr());
    Game.ElapsedSeconds = wrappingAdd(Game.ElapsedSeconds, 1);
    EdtPT->SetText(QString::fromStdString(elapsedText(Game.ElapsedSeconds)));
}

} // namespace kelmo

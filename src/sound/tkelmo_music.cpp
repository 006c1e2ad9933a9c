// SPDX-License-Identifier: MIT
// Background music: a track from the menu, the next track in turn, and the on/off switch.
#include "ui/tkelmo.h"

// own
#include "sound/sound_table.h"

namespace kelmo {

void TKelmo::PlayMenuTrack(int index) {
    // The chosen track plays at once, switched on or not; the current track stays as it was.
    oto4(index);
    song4();
}

void TKelmo::AutoChangeClick() {
    Game.MusicTrack = Game.MusicTrack >= LastTrack ? FirstTrack : Game.MusicTrack + 1;
    oto4(Game.MusicTrack);
    song4();
}

void TKelmo::DispClick() {
    Game.MusicOn = !Game.MusicOn;
    if (Game.MusicOn)
        song4();
    else
        oto4(Game.MusicTrack);
}

} // namespace kelmo

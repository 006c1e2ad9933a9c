// SPDX-License-Identifier: MIT
// The picture theme, the music and the volumes the player chose, kept for the next start. Start-up
// runs as ever (theme 4, track 24, music on); the remembered choices are applied after it.
#include "ui/tkelmo.h"

// own
#include "options/choice_marks.h"
#include "options/option_values.h"
#include "sound/sound_table.h"

namespace kelmo {

void TKelmo::RestoreChoices() {
    const int theme = Options.Get(RememberedTheme);
    if (theme >= 1 && theme <= Game.ThemeCount && theme != Game.ThemeNo) {
        // As stepping to a theme does: pictures and sounds, the music left to what follows.
        Game.ThemeNo = theme;
        BMPLoad();
        oto2(Game.ThemePushSound[static_cast<std::size_t>(theme)]);
        oto3(Game.ThemeBumpSound[static_cast<std::size_t>(theme)]);
    }
    const int track = Options.Get(RememberedMusicTrack);
    if (track >= FirstTrack && track <= LastTrack && track != Game.MusicTrack) {
        Game.MusicTrack = track;
        oto4(track);
    }
    Game.MusicOn = Options.Get(RememberedMusicOn);
    ApplyVolumes();
}

void TKelmo::RememberChoices() {
    Options.Set(RememberedTheme, static_cast<int>(Game.ThemeNo));
    Options.Set(RememberedMusicTrack, HeardTrack(*this));
    Options.Set(RememberedMusicOn, Game.MusicOn);
}

void TKelmo::ApplyVolumes() {
    TMediaPlayer::SetEffectsVolume(Options.Get(EffectsVolume));
    TMediaPlayer::SetMusicVolume(Options.Get(MusicVolume));
}

void TKelmo::SetVolume(const Option<int>& volume, int percent) {
    Options.Set(volume, percent);
    ApplyVolumes();
}

} // namespace kelmo

// SPDX-License-Identifier: MIT
// The picture theme, the music and the volumes the player chose, kept for the next start. Start-up
// runs as ever (theme 4, track 24, music on); the remembered choices are applied after it.
#include "ui/tkelmo.h"

// own
#include "files/game_paths.h"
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
    // The track the player hears: the one on the music channel, which a choice from the music
    // menu puts there without making it the current track.
    int heard = Game.MusicTrack;
    for (int track = FirstTrack; track <= LastTrack; ++track)
        if (MPly4.FileName == Dir(SoundFolder + Game.SoundFiles[static_cast<std::size_t>(track)]))
            heard = track;
    Options.Set(RememberedTheme, static_cast<int>(Game.ThemeNo));
    Options.Set(RememberedMusicTrack, heard);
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

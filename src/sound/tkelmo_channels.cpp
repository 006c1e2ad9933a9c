// SPDX-License-Identifier: MIT
// Preparing a channel: all the file work happens here, so that a play only starts the sound.
#include "ui/tkelmo.h"

// own
#include "files/game_paths.h"

namespace kelmo {

void TKelmo::Prepare(TMediaPlayer& channel, int index) {
    channel.Close();
    const bool inTable = index >= 0 && index < static_cast<int>(Game.SoundFiles.size());
    channel.FileName = Dir(SoundFolder + (inTable ? Game.SoundFiles[index] : std::string()));
    channel.Wait = true;
    channel.Open();
}

} // namespace kelmo

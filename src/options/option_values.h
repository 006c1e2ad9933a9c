// SPDX-License-Identifier: MIT
#pragma once
// Every value the options store keeps for the player, one line each: its key in the settings
// file and its value until the player chooses one.
//
// To add a value, add one line here:
//     inline const Option<int> MusicVolume{"sound/musicVolume", 100};
// (bool, int, double or QString). Read it with `Options.Get(MusicVolume)`; `Options.Set(
// MusicVolume, 80)` writes it at once. A bool value can be a check item of the "オプション" menu
// with one row in options/options_menu.cpp.

// own
#include "options/options_store.h"

namespace kelmo {

// How the board is drawn. Each display option adds to what the documented game shows, and is on
// until the player turns it off; the original look turns all of them off at once.
inline const Option<bool> OriginalLook{"display/originalLook", false};
inline const Option<bool> StoredBoxMark{"display/storedBoxMark", true};
inline const Option<bool> EmptyOutsideWalls{"display/emptyOutsideWalls", true};
// The maze magnified to fill the window beside the side panel, with its title over it.
inline const Option<bool> BoardFillsWindow{"display/boardFillsWindow", true};
inline const Option<bool> DeadFloorShade{"display/deadFloorShade", true};
inline const Option<bool> LostBoxMark{"display/lostBoxMark", true};
inline const Option<bool> SolvabilityLight{"display/solvabilityLight", true};

// How to play has been shown once, at the player's first start.
inline const Option<bool> HowToPlaySeen{"help/howToPlaySeen", false};

// The language of the captions, "ja" or "en" (platform/translation.h).
inline const Option<QString> CaptionLanguage{"language", QStringLiteral("ja")};

// The presentation scale chosen with the zoom commands; 0 fits the window to the screen.
inline const Option<double> ZoomScale{"view/zoom", 0.0};

// The picture theme and the music last chosen, applied after start-up; 0 for none chosen yet.
inline const Option<int> RememberedTheme{"play/theme", 0};
inline const Option<int> RememberedMusicTrack{"play/musicTrack", 0};
inline const Option<bool> RememberedMusicOn{"play/musicOn", true};

// Loudness in percent, chosen in steps from the "オプション" menu.
inline const Option<int> EffectsVolume{"sound/effectsVolume", 100};
inline const Option<int> MusicVolume{"sound/musicVolume", 100};

} // namespace kelmo

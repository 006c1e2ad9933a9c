// SPDX-License-Identifier: MIT
#pragma once
// The sound table: sound index to file name in the sound folder. 1 .. 18 are waves, 19 .. 30 the
// background music tracks.

// std
#include <array>

namespace kelmo {

inline constexpr std::array<const char*, 31> SoundTable{
    "",               // 0: unused
    "\\clang.wav",    // 1: push, theme 6
    "\\Zhu.wav",      // 2
    "\\Button.wav",   // 3
    "\\Uhh.wav",      // 4
    "\\Cha.wav",      // 5: step
    "\\Usatik.wav",   // 6: push at start-up, themes 4 and 7
    "\\Kutuoto.wav",  // 7: push, theme 1
    "\\Harp.wav",     // 8: start-up
    "\\MenAh!.wav",   // 9: bump, theme 5
    "\\Ohmygod.wav",  // 10
    "\\A!awo!.wav",   // 11: bump, theme 1
    "\\Fa.wav",       // 12: bump, themes 2 and 7
    "\\Ahh!.wav",     // 13: bump, themes 3, 4 and 6
    "\\Slepp.wav",    // 14: push, theme 3
    "\\Katari.wav",   // 15: push, theme 2
    "\\Joycrowd.wav", // 16: win
    "\\Loslevel.wav", // 17: loss
    "\\Gata.wav",     // 18: push, theme 5
    "\\G1.mid",       // 19: first track of the music cycle
    "\\G2.mid",       // 20
    "\\G3.mid",       // 21
    "\\Agari.mid",    // 22: theme 7
    "\\Dd95001.mid",  // 23: theme 1
    "\\Tim_Clas.mid", // 24: start-up, theme 4
    "\\Tim_bluz.mid", // 25: theme 3
    "\\Tim_east.mid", // 26
    "\\Tim_cruz.mid", // 27: theme 5
    "\\Turnmwin.mid", // 28: theme 6
    "\\Explmwin.mid", // 29
    "\\Aboumwin.mid", // 30: theme 2, last track of the music cycle
};

inline constexpr int StepSound = 5;
inline constexpr int StartupSound = 8;
inline constexpr int StartupPushSound = 6;  // until a theme is chosen
inline constexpr int StartupBumpSound = 11; // until the first clear of the board
inline constexpr int StartupTrack = 24;
inline constexpr int WinSound = 16;
inline constexpr int LossSound = 17;
inline constexpr int FirstTrack = 19;
inline constexpr int LastTrack = 30;

} // namespace kelmo

// SPDX-License-Identifier: MIT
#pragma once
// Every path the game builds: the start directory, a folder, a file name, by concatenation.

// own
#include "core/game_state.h"
#include "files/number_text.h"

// std
#include <string>

namespace kelmo {

inline constexpr const char* DataFolder = "\\data";
inline constexpr const char* PictureFolder = "\\Bmp";
inline constexpr const char* SoundFolder = "\\音源";

inline std::string Dir(const GameState& s, const std::string& subPath) {
    return s.StartDir + subPath;
}
inline std::string mazePath(const GameState& s, std::int32_t mazeNo) {
    return Dir(s, DataFolder) + "\\M" + IntToStr(mazeNo) + ".mzf";
}
inline std::string gamePath(const GameState& s, std::int32_t mazeNo) {
    return Dir(s, DataFolder) + "\\G" + IntToStr(mazeNo) + ".mzf";
}
inline std::string settingsPath(const GameState& s) {
    return Dir(s, DataFolder) + "\\S.txt";
}

} // namespace kelmo

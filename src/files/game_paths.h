// SPDX-License-Identifier: MIT
#pragma once
// Every path the game builds: the start directory, a folder, a file name, by concatenation.

// own
#include "core/game_state.h"
#include "files/number_text.h"

// std
#include <algorithm>
#include <string>

namespace kelmo {

inline constexpr const char* DataFolder = "\\data";
inline constexpr const char* PictureFolder = "\\Bmp";
inline constexpr const char* SoundFolder = "\\音源";

// The game writes its sub paths with a backslash before each folder and file name; they become
// the platform's separators as they are appended. The start folder is taken as it is: a
// backslash in its own name is part of that name.
inline std::string nativeSubPath(std::string subPath) {
    std::replace(subPath.begin(), subPath.end(), '\\', '/');
    return subPath;
}

inline std::string Dir(const GameState& s, const std::string& subPath) {
    return s.StartDir + nativeSubPath(subPath);
}
inline std::string mazePath(const GameState& s, std::int32_t mazeNo) {
    return Dir(s, std::string(DataFolder) + "\\M" + IntToStr(mazeNo) + ".mzf");
}
inline std::string gamePath(const GameState& s, std::int32_t mazeNo) {
    return Dir(s, std::string(DataFolder) + "\\G" + IntToStr(mazeNo) + ".mzf");
}
inline std::string settingsPath(const GameState& s) {
    return Dir(s, std::string(DataFolder) + "\\S.txt");
}
// The player's results in this play folder, beside the mazes they belong to.
inline std::string progressPath(const GameState& s) {
    return Dir(s, std::string(DataFolder) + "\\progress.json");
}

} // namespace kelmo

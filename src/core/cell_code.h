// SPDX-License-Identifier: MIT
#pragma once
// What a maze cell holds: its ground (floor or storage place) plus 2 for a box or 3 for the man.

// std
#include <array>
#include <cstdint>
#include <optional>

namespace kelmo {

enum CellCode : std::int32_t {
    Floor = 0,
    Wall = 1,
    Box = 2,
    Man = 3,
    Goal = 6,
    BoxOnGoal = 8,
    ManOnGoal = 9,
};

constexpr std::int32_t BoxWeight = 2; // a box adds 2 to its ground
constexpr std::int32_t ManWeight = 3; // the man adds 3 to his ground

constexpr bool holdsMan(std::int32_t code) {
    return code == CellCode::Man || code == CellCode::ManOnGoal;
}
constexpr bool holdsBox(std::int32_t code) {
    return code == CellCode::Box || code == CellCode::BoxOnGoal;
}
// Whether the cell's ground is a storage place, whatever stands on it.
constexpr bool onStoragePlace(std::int32_t code) {
    return code == CellCode::Goal || code == CellCode::BoxOnGoal || code == CellCode::ManOnGoal;
}
// Whether a box or the man may enter: bare floor or an empty storage place.
constexpr bool isOpenGround(std::int32_t code) {
    return code == CellCode::Floor || code == CellCode::Goal;
}

// Each code's character in the plain-text level notation, used by the level tools, the fixtures
// and failure messages.
struct CellCharacter {
    std::int32_t code;
    char character;
};
inline constexpr std::array<CellCharacter, 7> CellCharacters{{
    {CellCode::Floor, ' '},
    {CellCode::Wall, '#'},
    {CellCode::Box, '$'},
    {CellCode::Man, '@'},
    {CellCode::Goal, '.'},
    {CellCode::BoxOnGoal, '*'},
    {CellCode::ManOnGoal, '+'},
}};

// The character of a code; '?' for a code outside the table.
constexpr char cellCharacter(std::int32_t code) {
    for (const CellCharacter& entry : CellCharacters)
        if (entry.code == code) return entry.character;
    return '?';
}
// The code of a notation character, if it names one.
constexpr std::optional<std::int32_t> cellCodeOf(char character) {
    for (const CellCharacter& entry : CellCharacters)
        if (entry.character == character) return entry.code;
    return std::nullopt;
}

} // namespace kelmo

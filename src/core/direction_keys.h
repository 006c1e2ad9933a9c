// SPDX-License-Identifier: MIT
#pragma once
// The keys that move the man: the arrows and the numeric keypad's 4, 8, 6 and 2.

// std
#include <array>
#include <cstdint>

namespace kelmo {

struct DirectionKey {
    std::uint16_t code; // virtual key code
    int dx, dy;         // column and row step
    int manSlot;        // picture slot of the man facing that way
};

inline constexpr std::array<DirectionKey, 8> DirectionKeys{{
    {37, -1, 0, 1},  // left arrow
    {38, 0, -1, 2},  // up arrow
    {39, +1, 0, 3},  // right arrow
    {40, 0, +1, 4},  // down arrow
    {100, -1, 0, 1}, // keypad 4
    {104, 0, -1, 2}, // keypad 8
    {102, +1, 0, 3}, // keypad 6
    {98, 0, +1, 4},  // keypad 2
}};

constexpr const DirectionKey* directionKeyOf(std::uint16_t code) {
    for (const DirectionKey& key : DirectionKeys)
        if (key.code == code) return &key;
    return nullptr;
}

} // namespace kelmo

// SPDX-License-Identifier: MIT
#pragma once
// The keys that move the man: the arrows and the numeric keypad's 4, 8, 6 and 2.

// own
#include "core/virtual_keys.h"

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
    {VK_LEFT, -1, 0, 1},
    {VK_UP, 0, -1, 2},
    {VK_RIGHT, +1, 0, 3},
    {VK_DOWN, 0, +1, 4},
    {VK_NUMPAD4, -1, 0, 1},
    {VK_NUMPAD8, 0, -1, 2},
    {VK_NUMPAD6, +1, 0, 3},
    {VK_NUMPAD2, 0, +1, 4},
}};

constexpr const DirectionKey* directionKeyOf(std::uint16_t code) {
    for (const DirectionKey& key : DirectionKeys)
        if (key.code == code) return &key;
    return nullptr;
}

} // namespace kelmo

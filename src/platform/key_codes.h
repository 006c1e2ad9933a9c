// SPDX-License-Identifier: MIT
#pragma once
// Key presses as the game knows them: 16-bit virtual key codes.

// Qt
#include <Qt>

// std
#include <cstdint>

namespace kelmo {

enum VirtualKey : std::uint16_t {
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_NUMPAD2 = 98,
    VK_NUMPAD4 = 100,
    VK_NUMPAD6 = 102,
    VK_NUMPAD8 = 104,
};

// The virtual key code of a Qt key; keypad digits count as keypad keys only with the keypad
// modifier (Num Lock on). Keys the game has no code for give 0.
std::uint16_t virtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace kelmo

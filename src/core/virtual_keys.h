// SPDX-License-Identifier: MIT
#pragma once
// The 16-bit virtual key codes the game knows keys by: the toolkit layer turns key presses into
// them, the key handler and the tools read them from here.

// std
#include <cstdint>

namespace kelmo {

enum VirtualKey : std::uint16_t {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18, // Alt
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_0 = 48, // top-row digits 48 .. 57, letters 65 .. 90 by their capitals
    VK_A = 65,
    VK_NUMPAD0 = 96, // keypad digits 96 .. 105
    VK_NUMPAD2 = 98,
    VK_NUMPAD4 = 100,
    VK_NUMPAD6 = 102,
    VK_NUMPAD8 = 104,
};

} // namespace kelmo

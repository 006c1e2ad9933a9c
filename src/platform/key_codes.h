// SPDX-License-Identifier: MIT
#pragma once
// Qt key presses turned into the game's virtual key codes.

// own
#include "core/virtual_keys.h"

// Qt
#include <Qt>

// std
#include <cstdint>

namespace kelmo {

// The virtual key code of a Qt key; keypad digits count as keypad keys only with the keypad
// modifier (Num Lock on). Keys the game has no code for give 0.
std::uint16_t virtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace kelmo

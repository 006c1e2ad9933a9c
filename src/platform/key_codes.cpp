// SPDX-License-Identifier: MIT
#include "platform/key_codes.h"

namespace kelmo {

// Maps a Qt key to a virtual key code in three steps: arrows, then the digit and letter ranges by
// offset, then the remaining single keys. Only digits look at the modifiers: Key_7 gives
// VK_NUMPAD0 + 7 with the keypad modifier and VK_0 + 7 without it.
std::uint16_t virtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    switch (qtKey) {
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    default:
        break;
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        const int digit = qtKey - Qt::Key_0;
        return static_cast<std::uint16_t>((modifiers & Qt::KeypadModifier) ? VK_NUMPAD0 + digit
                                                                           : VK_0 + digit);
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<std::uint16_t>(VK_A + (qtKey - Qt::Key_A));
    switch (qtKey) {
    case Qt::Key_Space:
        return VK_SPACE;
    // Main Return and keypad Enter share one code, so callers cannot tell them apart.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Tab:
        return VK_TAB;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    default:
        return 0;
    }
}

} // namespace kelmo

// SPDX-License-Identifier: MIT
#include "platform/run_time_error.h"

namespace kelmo {

// Words a failed integer conversion and punctuates messages for display.
ConversionError::ConversionError(const std::string& text)
    : RunTimeError("'" + text + "' は整数ではありません") {}

std::string errorBoxText(const std::string& message) {
    // Text ending in ")" stays as it is; an empty message becomes ".".
    if (!message.empty() && message.back() == ')') return message;
    return message + ".";
}

} // namespace kelmo

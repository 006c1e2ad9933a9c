// SPDX-License-Identifier: MIT
#include "clock/elapsed_text.h"

// std
#include <cstdio>

namespace kelmo {

// Takes out whole hours first, then whole minutes from what is left: 7325 gives 2, then 125 / 60 =
// 2, then 5.
std::string elapsedText(std::int32_t seconds) {
    const std::int32_t h = seconds / 3600;
    const std::int32_t m = (seconds - 3600 * h) / 60;
    const std::int32_t s = seconds - 60 * m - 3600 * h;
    char text[48];
    std::snprintf(text, sizeof text, "%2.2d:%2.2d:%2.2d", h, m, s);
    return text;
}

} // namespace kelmo

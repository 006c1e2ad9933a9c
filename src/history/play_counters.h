// SPDX-License-Identifier: MIT
#pragma once
// The counters of a game in play that a move changes, and the man's cell and facing: what taking
// a move back and the end of a replay put back, in one piece.

// std
#include <cstdint>

namespace kelmo {

struct PlayCounters {
    int manX = 0, manY = 0;
    int manImage = -1; // a slot of the image set; none before the first direction key
    std::int32_t stepCount = 0, pushCount = 0, storedCount = 0, pushDelta = 0;

    friend bool operator==(const PlayCounters&, const PlayCounters&) = default;
};

} // namespace kelmo

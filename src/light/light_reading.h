// SPDX-License-Identifier: MIT
#pragma once
// What the solvability light shows, worked out from the hint's own advice for a position: green
// with the steps of a solution found, amber when even the fewest steps are more than the steps
// left, red when the maze is lost, grey while the search runs or when it settled nothing. The man
// may walk on while the answer stands, without a push: a solution from where he stood is then
// one from here too, longer by at most the steps he walked, and the light counts them in.

// own
#include "hint/hint_advice.h"

// Qt
#include <QString>

// std
#include <optional>

namespace kelmo {

enum class LightColour { Grey, Green, Amber, Red };

struct LightReading {
    LightColour colour = LightColour::Grey;
    int steps = 0;         // green: a solution of at most this many steps exists
    bool thinking = false; // grey: the search is running
    friend bool operator==(const LightReading&, const LightReading&) = default;
};

// The light for `advice` about a position the man has walked `walked` steps from since, with
// `stepsLeft` now (none while the limit is lifted). None when the answer no longer shows
// anything: a solution found that the walk has made too long for the steps left.
std::optional<LightReading> lightReading(const HintAdvice& advice, int walked,
                                         std::optional<int> stepsLeft);

// Whether two positions hold the same maze and boxes, wherever the man stands.
bool sameBoxes(const HintPosition& a, const HintPosition& b);

QString lightCaption(const LightReading& reading);

} // namespace kelmo

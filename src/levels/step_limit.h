// SPDX-License-Identifier: MIT
#pragma once
// The step limit a maze is shipped or imported with: its fewest (or best known) steps and half as
// many again, rounded up to a multiple of ten, kept within the range of the step-limit control.
// The room is for a first solve without undo; a win lowers the limit to the player's result.

namespace kelmo {

inline constexpr int LowestStepLimit = 100;
inline constexpr int HighestStepLimit = 1000;

constexpr int stepLimitFor(int bestSteps) {
    const int withSlack = (bestSteps * 3 + 1) / 2; // × 1.5, rounded up
    const int rounded = (withSlack + 9) / 10 * 10;
    return rounded < LowestStepLimit    ? LowestStepLimit
           : rounded > HighestStepLimit ? HighestStepLimit
                                        : rounded;
}

} // namespace kelmo

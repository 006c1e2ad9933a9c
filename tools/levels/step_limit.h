// SPDX-License-Identifier: MIT
#pragma once
// The step limit a maze is shipped or imported with: its fewest steps plus a fifth, rounded up to
// a multiple of ten, kept within the range of the step-limit control.

namespace kelmo {

inline constexpr int LowestStepLimit = 100;
inline constexpr int HighestStepLimit = 1000;

constexpr int stepLimitFor(int fewestSteps) {
    const int withSlack = (fewestSteps * 6 + 4) / 5; // × 1.2, rounded up
    const int rounded = (withSlack + 9) / 10 * 10;
    return rounded < LowestStepLimit    ? LowestStepLimit
           : rounded > HighestStepLimit ? HighestStepLimit
                                        : rounded;
}

} // namespace kelmo

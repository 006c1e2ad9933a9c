// SPDX-License-Identifier: MIT
#pragma once

// own
#include "recipe.h"

// std
#include <vector>

namespace synth {

// Loudness every effect is brought to: the loudest 50 ms of a sound sit at this RMS level
// (dBFS), unless that would push its peak above `peakCeilingDb`.
constexpr double loudnessTargetDb = -16.0;
constexpr double peakCeilingDb = -1.0;

// Renders a recipe to mono samples at the common loudness, free of clipping.
std::vector<float> renderSound(const Recipe& recipe);

} // namespace synth

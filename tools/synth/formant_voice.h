// SPDX-License-Identifier: MIT
#pragma once

// own
#include "dsp.h"
#include "recipe.h"

// std
#include <vector>

namespace synth {

// A simple speaking voice: a glottal pulse train with a pitch contour, through a cascade of
// formant resonators that glide between the layer's vowels. Fills `out` (the layer's length).
void renderVoice(const Layer& layer, double length, double pitchScale, double formantScale,
                 Rng& rng, std::vector<double>& out);

} // namespace synth

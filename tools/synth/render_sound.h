// SPDX-License-Identifier: MIT
#pragma once

// own
#include "recipe.h"

// std
#include <string>
#include <vector>

namespace synth {

// How loud each kind of effect plays. Loudness is the loudest 50 ms of a sound, weighted for
// hearing (K-weighting), in dB under full scale; the peak ceiling wins where the two disagree.
// Steps come a hundred times a maze and sit well under the pushes; a bump is a small complaint;
// the start-up, win and loss sounds are the moments a player should not miss.
struct LoudnessTier {
    const char* name;
    double loudnessDb;
    double peakCeilingDb;
};

constexpr LoudnessTier loudnessTiers[] = {
    {"step", -23.0, -6.0},
    {"bump", -22.0, -6.0},
    {"push", -16.0, -6.0},
    {"event", -13.0, -1.0},
};

// The tier of that name, or null.
const LoudnessTier* findTier(const std::string& name);

// Renders a recipe to mono samples at its tier's loudness, free of clipping.
std::vector<float> renderSound(const Recipe& recipe);

} // namespace synth

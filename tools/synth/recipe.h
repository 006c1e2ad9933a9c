// SPDX-License-Identifier: MIT
#pragma once

// own
#include "dsp.h"

// std
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

struct FilterStage {
    Biquad::Kind kind = Biquad::Kind::LowPass;
    double from = 1000; // Hz at the layer's start
    double to = 1000;   // Hz at the layer's end (a sweep when different)
    double q = 0.707;
    double gainDb = 0; // peak filters only
};

struct NoteEvent {
    double start = 0;
    double hz = 440;
    double length = 0.2;
};

struct Partial {
    double ratio = 1;
    double amp = 1;
    double decay = 1; // seconds to fall by 1/e
};

struct VowelPoint {
    double t = 0;
    char vowel = 'a';
};

// One voice of a sound effect: a source, its pitch and envelope, and its filters.
struct Layer {
    enum class Kind { Tone, Noise, Voice, Pluck };
    Kind kind = Kind::Tone;
    std::string wave = "sine"; // tone: sine triangle saw square partials; noise: white pink brown
    double start = 0;
    double length = -1; // -1: to the end of the sound
    double gainDb = 0;
    std::vector<Point> pitch; // Hz over layer time
    std::vector<Point> env;   // level over layer time, or over each note's time
    std::vector<FilterStage> filters;
    std::vector<NoteEvent> notes;
    std::vector<Partial> partials;
    std::vector<VowelPoint> vowels;
    double formantScale = 1;
    double breath = 0.05;
    double vibratoRate = 0, vibratoCents = 0;
    double jitter = 0;                           // random pitch wander, in cents
    double grainRate = 0, grainDepth = 0;        // rough random amplitude (stick-slip scraping)
    double clickDensity = 0, clickDecay = 0.004; // random knocks per second (rattles, applause)
    int copies = 1;
    double copyCents = 0, copyDelay = 0; // spread of the copies (a crowd of voices)
    double decay = 1.5;                  // pluck: seconds to fall by 60 dB
    double brightness = 0.7;             // pluck: 0 dull .. 1 bright
};

struct Recipe {
    double duration = 0.5;
    std::uint64_t seed = 1;
    std::string tier = "push"; // a row of the loudness tiers
    double levelDb = 0;        // offset from the tier's loudness
    std::vector<Layer> layers;
};

Recipe parseRecipe(const std::string& path);

} // namespace synth

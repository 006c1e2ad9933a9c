// SPDX-License-Identifier: MIT
#pragma once

// std
#include <optional>
#include <string>

namespace synth {

// Parses a note name such as "c4", "f#5", "bb3" (c4 = MIDI 60). A name without an octave takes
// `defaultOctave` when given; returns nothing for anything that is not a note name.
std::optional<int> parseNote(const std::string& text, std::optional<int> defaultOctave,
                             int* octaveOut = nullptr);

double noteToHz(double midiNote);

} // namespace synth

// SPDX-License-Identifier: MIT
#include "pitch.h"

// std
#include <cctype>
#include <cmath>

namespace synth {

// Converts note names to MIDI numbers and MIDI numbers to frequencies. A name is a letter in
// either case, an optional # or b and at most one octave digit; octaveOut is written only on
// success.
std::optional<int> parseNote(const std::string& text, std::optional<int> defaultOctave,
                             int* octaveOut) {
    static constexpr int letterSteps[] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    if (text.empty()) return std::nullopt;
    char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    if (letter < 'a' || letter > 'g') return std::nullopt;
    int step = letterSteps[letter - 'a'];
    std::size_t at = 1;
    if (at < text.size() && text[at] == '#')
        ++step, ++at;
    else if (at < text.size() && text[at] == 'b')
        --step, ++at;
    int octave = 0;
    if (at == text.size()) {
        if (!defaultOctave) return std::nullopt;
        octave = *defaultOctave;
    } else {
        if (!std::isdigit(static_cast<unsigned char>(text[at])) || at + 1 != text.size())
            return std::nullopt;
        octave = text[at] - '0';
    }
    if (octaveOut) *octaveOut = octave;
    // Steps count from C and are not wrapped, so bb3 is 12 * 4 + 10 = 58 and cb4 is 59, just below
    // c4.
    return 12 * (octave + 1) + step;
}

// Note 69 is the A at 440 Hz, and each 12 notes double the frequency; fractions fall between the
// keys.
double noteToHz(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

} // namespace synth

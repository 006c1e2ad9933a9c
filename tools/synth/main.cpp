// SPDX-License-Identifier: MIT
// kelmo-synth: builds the game's sound folder from readable sources.
//   kelmo-synth INPUT.sound OUTPUT.wav   synthesise a sound effect from its recipe
//   kelmo-synth INPUT.score OUTPUT.mid   compile a text score to a standard MIDI file

// own
#include "midi_file.h"
#include "recipe.h"
#include "render_sound.h"
#include "score.h"
#include "wave_file.h"

// std
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kelmo-synth INPUT.sound|INPUT.score OUTPUT\n");
        return 2;
    }
    const std::string input = argv[1], output = argv[2];
    try {
        if (endsWith(input, ".sound"))
            synth::writeWave(output, synth::renderSound(synth::parseRecipe(input)));
        else if (endsWith(input, ".score"))
            synth::writeMidi(output, synth::compileScore(synth::parseScore(input)));
        else
            throw std::runtime_error(input + ": expected a .sound or .score file");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelmo-synth: %s\n", error.what());
        return 1;
    }
    return 0;
}

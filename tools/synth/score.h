// SPDX-License-Identifier: MIT
#pragma once

// own
#include "midi_file.h"

// std
#include <map>
#include <string>
#include <vector>

namespace synth {

struct Token {
    std::string text;
    int line = 0;
};

// How one part sounds and how its text is read.
struct PartSettings {
    std::string name;
    int program = 1; // General MIDI, counted from 1 as in the instrument list
    int channel = 0; // 0: the next free melodic channel; drums always take 10
    int volume = 100, pan = 64, reverb = 40, chorus = 0;
    int velocity = 80;
    int octave = 4;
    int transpose = 0;
    double gate = 0.9;  // sounding part of each note's length
    bool drums = false; // tokens are drum names
    std::string style;  // set: tokens are chord symbols, played in this accompaniment style
    int step = 8;       // the style's note value
};

struct Part {
    PartSettings settings;
    std::vector<Token> tokens;
};

struct Score {
    std::string title;
    int tonic = -1;     // pitch class of the key's tonic; every score names its key
    bool minor = false; // the key's mode
    double tempo = 120;
    int beats = 4, beatUnit = 4;
    double swing = 0.5; // where an off-beat eighth falls within the beat (0.5 straight)
    std::map<std::string, std::vector<Token>> phrases;
    std::vector<Part> parts;
};

Score parseScore(const std::string& path);

// Expands phrases and turns every part into a MIDI track, after a conductor track.
std::vector<MidiTrack> compileScore(const Score& score);

} // namespace synth

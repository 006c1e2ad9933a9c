// SPDX-License-Identifier: MIT
#pragma once

// own
#include "score.h"

// std
#include <cstdint>
#include <vector>

namespace synth {

constexpr std::uint32_t ticksPerWhole = 4 * ticksPerQuarter;

struct ScoreNote {
    std::uint32_t tick = 0;
    std::uint32_t length = 0; // written length; the gate shortens what sounds
    int pitch = 60;
    int velocity = 80;
    bool fullLength = false; // legato: sounds its whole written length, past the part's gate
};

struct ChordSpan {
    std::uint32_t tick = 0;
    std::uint32_t length = 0;
    int root = 0; // pitch class
    int bass = 0; // pitch class of the lowest note (the root unless written "C:E")
    std::vector<int> intervals;
    int velocity = 80;
};

// One part as written, before swing and gate: its notes, and for a chord part the chords they
// come from.
struct PlayedPart {
    const Part* part = nullptr;
    std::vector<ScoreNote> notes;
    std::vector<ChordSpan> chords;
};

// Expands phrases and plays every part; all parts must end together, at `end`.
std::vector<PlayedPart> playScore(const Score& score, std::uint32_t& end);

[[noreturn]] void failAt(int line, const std::string& message);

// Reads "/8", "/4.", "/12" and the like at text[at]; keeps `ticks` when there is none.
std::uint32_t readDuration(const std::string& text, std::size_t& at, std::uint32_t ticks, int line);

// Turns chord spans into the notes of an accompaniment style (block, pulse, arp, alberti, jig,
// waltz, oompah, bass, walk, root).
std::vector<ScoreNote> playChords(const std::vector<ChordSpan>& chords, const PartSettings& part,
                                  std::uint32_t barTicks, int line);

bool parseChordSymbol(const std::string& text, ChordSpan& chord);

} // namespace synth

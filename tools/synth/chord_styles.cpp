// SPDX-License-Identifier: MIT
#include "score_notes.h"

// std
#include <algorithm>
#include <cctype>
#include <map>

namespace synth {

namespace {

// Turns the chord symbols and length suffixes of a text score into timed notes. parseChordSymbol
// splits a symbol into a root, a quality looked up in this table of half steps above the root, and
// a bass; playChords then walks the chord spans in order and writes each one out in the part's
// style. Two helpers place pitch classes in a fixed twelve-note window, one for chord tones and
// one for the bass, so the parts do not leap about as the roots move. Bad lengths and style names
// go to failAt with the line, while a bad symbol only returns false.
const std::map<std::string, std::vector<int>> chordQualities = {
    {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}},    {"maj7", {0, 4, 7, 11}},   {"dim", {0, 3, 6}},
    {"dim7", {0, 3, 6, 9}},   {"aug", {0, 4, 8}},        {"sus4", {0, 5, 7}},
    {"sus2", {0, 2, 7}},      {"6", {0, 4, 7, 9}},       {"m6", {0, 3, 7, 9}},
    {"9", {0, 4, 7, 10, 14}}, {"add9", {0, 4, 7, 14}},   {"m7b5", {0, 3, 6, 10}},
    {"7sus4", {0, 5, 7, 10}}, {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}},
};

// Takes a capital A to G with an optional # or b. The position moves past them on success; on
// failure both at and pc keep their values.
bool readPitchClass(const std::string& text, std::size_t& at, int& pc) {
    static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7};
    if (at >= text.size() || text[at] < 'A' || text[at] > 'G') return false;
    pc = steps[text[at++] - 'A'];
    if (at < text.size() && text[at] == '#')
        pc += 1, ++at;
    else if (at < text.size() && text[at] == 'b')
        pc += 11, ++at;
    // A flat was added as 11 rather than -1, so the value cannot go negative before this modulo:
    // Bb is 11 + 11 = 22, which becomes 10.
    pc %= 12;
    return true;
}

// Chord tones as a close position around the part's octave (from the G below its C).
std::vector<int> voicing(const ChordSpan& chord, int octave) {
    const int low = 12 * (octave + 1) - 5;
    std::vector<int> notes;
    for (int interval : chord.intervals) {
        int pc = (chord.root + interval) % 12;
        // Picks the one note of this pitch class in low..low + 11; the + 12 keeps the difference
        // from going negative. At octave 4 low is 55, so C is 55 + (0 - 7 + 12) % 12 = 60 and G is
        // 55. A ninth folds in too: interval 14 above C gives D at 62.
        notes.push_back(low + (pc - low % 12 + 12) % 12);
    }
    // The lowest note comes first, which need not be the root: C major at octave 4 is 55, 60, 64.
    // The arp and alberti patterns index into this order.
    std::sort(notes.begin(), notes.end());
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    return notes;
}

// A bass note of pitch class pc in the part's bass range (from the G# below its octave's C).
int bassNote(int pc, int octave) {
    const int low = 12 * (octave + 1) - 4;
    // At octave 2 low is 32, so G# is 32, C is 36 and G, the top of the window, is 43.
    return low + (pc - low % 12 + 12) % 12;
}

} // namespace

// With no slash at the position, ticks comes back and at stays put. Otherwise at ends past the
// digits and dots, so the caller can read on from there.
std::uint32_t readDuration(const std::string& text, std::size_t& at, std::uint32_t ticks,
                           int line) {
    if (at >= text.size() || text[at] != '/') return ticks;
    ++at;
    std::size_t digits = at;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
        ++digits;
    if (digits == at) failAt(line, "a length like /8 expected in " + text);
    const int division = std::stoi(text.substr(at, digits - at));
    // The zero test has to come first, or the remainder would divide by zero. The length must go
    // evenly into a whole note, so the undotted value is exact.
    if (division <= 0 || ticksPerWhole % division != 0)
        failAt(line, "no length /" + std::to_string(division));
    at = digits;
    // Each dot adds half of what was added before: /4. is 1/4 + 1/8 of a whole note, and /4.. adds
    // another 1/16.
    std::uint32_t length = ticksPerWhole / division, add = length;
    while (at < text.size() && text[at] == '.')
        add /= 2, length += add, ++at;
    return length;
}

// Am7:G gives root 9, the intervals of m7 and bass 7; without a colon the bass is the root. A
// false return can leave chord partly filled.
bool parseChordSymbol(const std::string& text, ChordSpan& chord) {
    std::size_t at = 0;
    if (!readPitchClass(text, at, chord.root)) return false;
    const std::size_t colon = text.find(':', at);
    auto quality = chordQualities.find(
        text.substr(at, colon == std::string::npos ? std::string::npos : colon - at));
    if (quality == chordQualities.end()) return false;
    chord.intervals = quality->second;
    chord.bass = chord.root;
    if (colon != std::string::npos) {
        std::size_t bassAt = colon + 1;
        if (!readPitchClass(text, bassAt, chord.bass) || bassAt != text.size()) return false;
    }
    return true;
}

std::vector<ScoreNote> playChords(const std::vector<ChordSpan>& chords, const PartSettings& part,
                                  std::uint32_t barTicks, int line) {
    const std::string& style = part.style;
    const std::uint32_t step = ticksPerWhole / static_cast<std::uint32_t>(part.step);
    std::vector<ScoreNote> notes;
    // The styles work in untransposed pitches and may push a velocity out of range, because
    // transposition and the clamp to 1..127 happen here.
    auto add = [&](std::uint32_t tick, std::uint32_t length, int pitch, int velocity) {
        notes.push_back({tick, length, pitch + part.transpose, std::clamp(velocity, 1, 127)});
    };
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const ChordSpan& chord = chords[c];
        const std::vector<int> tones = voicing(chord, part.octave);
        const int root = bassNote(chord.bass, part.octave);
        const int fifth = bassNote((chord.root + 7) % 12, part.octave);
        const std::uint32_t end = chord.tick + chord.length;
        if (style == "block") {
            for (int pitch : tones)
                add(chord.tick, chord.length, pitch, chord.velocity);
            continue;
        }
        if (style == "root") {
            add(chord.tick, chord.length, root, chord.velocity);
            continue;
        }
        // Counts steps from the chord's start, so a pattern begins afresh with each chord. The
        // downbeat comes from the absolute tick instead and follows the bar lines even if a chord
        // starts mid-bar.
        int k = 0;
        for (std::uint32_t tick = chord.tick; tick < end; tick += step, ++k) {
            // Cuts the last step short where the chord ends, so it does not overlap the next one.
            const std::uint32_t length = std::min(step, end - tick);
            const bool downbeat = tick % barTicks == 0;
            const int velocity = chord.velocity + (downbeat ? 8 : 0);
            const int n = static_cast<int>(tones.size());
            if (style == "pulse") {
                for (int pitch : tones)
                    add(tick, length, pitch, velocity - (k % 2 ? 10 : 0));
            } else if (style == "arp") { // up and down through the chord and its octave
                static constexpr int path[] = {0, 1, 2, 3, 2, 1};
                const int i = path[k % 6];
                // A triad has no fourth tone, so index 3 becomes its lowest note an octave up: C
                // major at octave 4 runs 55, 60, 64, 67, 64, 60.
                add(tick, length, i < n ? tones[i] : tones[0] + 12, velocity);
            } else if (style == "alberti") {
                static constexpr int path[] = {0, 2, 1, 2};
                add(tick, length, tones[std::min(path[k % 4], n - 1)], velocity);
            } else if (style == "waltz") { // bass on the bar's first beat, chords after
                if (downbeat)
                    add(tick, length, bassNote(chord.bass, part.octave - 1), velocity);
                else
                    for (int pitch : tones)
                        add(tick, length, pitch, velocity - 14);
            } else if (style ==
                       "oompah") { // bass and chord in turn, the bass alternating root and fifth
                // Odd steps play the chord; k / 2 numbers the bass notes, and the odd ones take
                // the fifth.
                if (k % 2 == 0)
                    add(tick, length,
                        (k / 2) % 2 ? bassNote((chord.root + 7) % 12, part.octave - 1)
                                    : bassNote(chord.bass, part.octave - 1),
                        velocity);
                else
                    for (int pitch : tones)
                        add(tick, length, pitch, velocity - 14);
            } else if (style ==
                       "jig") { // compound time: bass on each dotted beat, two chords after
                if (k % 3 == 0)
                    add(tick, length,
                        (k / 3) % 2 ? bassNote((chord.root + 7) % 12, part.octave - 1)
                                    : bassNote(chord.bass, part.octave - 1),
                        velocity);
                else
                    for (int pitch : tones)
                        add(tick, length, pitch, velocity - 16);
            } else if (style == "bass") {
                add(tick, length, k % 2 ? fifth : root, velocity - (k % 2 ? 8 : 0));
            } else if (style == "walk") { // chord tones, then a half step into the next root
                const bool last = tick + step >= end;
                int pitch = root;
                // C to F at octave 2 in four steps gives 36, 40, 43, then 40, just under F at 41.
                // The approach is from below when the next bass is higher, otherwise from above;
                // the final chord has no successor and stays on its own tones.
                if (last && c + 1 < chords.size()) {
                    const int next = bassNote(chords[c + 1].bass, part.octave);
                    pitch = next + (next > root ? -1 : 1);
                } else if (k > 0) {
                    pitch = root +
                            (chord.intervals[static_cast<std::size_t>(k) % chord.intervals.size()] %
                             12);
                }
                add(tick, length, pitch, velocity - (k % 2 ? 6 : 0));
            } else {
                failAt(line, "unknown style " + style);
            }
        }
    }
    return notes;
}

} // namespace synth

// SPDX-License-Identifier: MIT
// The tunes as written in their scores: each comes home to its key at the end, so the repeat
// that follows a second later joins cleanly, and no melody grinds a semitone against its chord
// where the ear weighs it most, on a strong beat.

// own
#include "score.h"
#include "score_notes.h"

// std
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// test
#include <gtest/gtest.h>

namespace {

const std::filesystem::path musicDir = std::filesystem::path(KELMO_SOURCE_DIR) / "content/music";

const char* const tunes[] = {"G1",       "G2",       "G3",       "Agari",
                             "Dd95001",  "Tim_Clas", "Tim_bluz", "Tim_east",
                             "Tim_cruz", "Turnmwin", "Explmwin", "Aboumwin"};

const char* const noteNames[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

// The chord's tones, its bass included ("G:B" sounds B even where G has none).
std::set<int> pitchClasses(const synth::ChordSpan& chord) {
    std::set<int> classes{chord.bass};
    for (int interval : chord.intervals)
        classes.insert((chord.root + interval) % 12);
    return classes;
}

std::string describe(const std::set<int>& classes) {
    std::string text;
    for (int pc : classes)
        text += std::string(text.empty() ? "" : " ") + noteNames[pc];
    return text;
}

// A semitone against a chord tone, from a note that is not one itself: C over B D G, F over E G C.
bool clashes(int pitch, const std::set<int>& chord) {
    const int pc = pitch % 12;
    return !chord.count(pc) && (chord.count((pc + 1) % 12) || chord.count((pc + 11) % 12));
}

// Strong beats: the bar's first beat, and the middle of a bar of four or of two dotted beats.
bool strongBeat(std::uint32_t tick, const synth::Score& score) {
    const std::uint32_t bar = synth::ticksPerWhole * score.beats / score.beatUnit;
    const std::uint32_t strong = score.beats == 4 || score.beats == 6 ? bar / 2 : bar;
    return tick % strong == 0;
}

const synth::ChordSpan* chordAt(const std::vector<synth::ChordSpan>& chords, std::uint32_t tick) {
    for (const synth::ChordSpan& chord : chords)
        if (chord.tick <= tick && tick < chord.tick + chord.length) return &chord;
    return nullptr;
}

struct PlayedTune {
    synth::Score score;
    std::vector<synth::PlayedPart> parts;
    std::uint32_t end = 0;
};

PlayedTune play(const char* tune) {
    PlayedTune played{synth::parseScore((musicDir / (std::string(tune) + ".score")).string()), {}};
    played.parts = synth::playScore(played.score, played.end);
    return played;
}

bool isTune(const synth::PlayedPart& part) {
    return part.chords.empty() && !part.part->settings.drums;
}

std::string where(std::uint32_t tick, const synth::Score& score) {
    const std::uint32_t bar = synth::ticksPerWhole * score.beats / score.beatUnit;
    std::ostringstream text;
    text << "bar " << tick / bar + 1 << " beat " << 1 + double(tick % bar) / (bar / score.beats);
    return text.str();
}

class TuneScore : public testing::TestWithParam<const char*> {};

TEST_P(TuneScore, EndsOnItsTonic) {
    const PlayedTune tune = play(GetParam());
    const int tonic = tune.score.tonic;
    bool hasChords = false;
    for (const synth::PlayedPart& part : tune.parts) {
        if (part.chords.empty()) continue;
        hasChords = true;
        const std::set<int> last = pitchClasses(part.chords.back());
        EXPECT_TRUE(last.count(tonic)) << part.part->settings.name << " ends on " << describe(last)
                                       << ", without " << noteNames[tonic];
        for (const synth::PlayedPart& other : tune.parts) {
            if (!isTune(other) || other.notes.empty()) continue;
            const synth::ScoreNote& note = other.notes.back();
            EXPECT_TRUE(last.count(note.pitch % 12))
                << other.part->settings.name << " ends on " << noteNames[note.pitch % 12]
                << " over " << describe(last);
        }
    }
    EXPECT_TRUE(hasChords);
}

TEST_P(TuneScore, NoSemitoneClashOnAStrongBeat) {
    const PlayedTune tune = play(GetParam());
    for (const synth::PlayedPart& melody : tune.parts) {
        if (!isTune(melody)) continue;
        for (const synth::ScoreNote& note : melody.notes) {
            if (!strongBeat(note.tick, tune.score)) continue;
            for (const synth::PlayedPart& harmony : tune.parts) {
                const synth::ChordSpan* chord = chordAt(harmony.chords, note.tick);
                if (!chord) continue;
                EXPECT_FALSE(clashes(note.pitch, pitchClasses(*chord)))
                    << melody.part->settings.name << " " << noteNames[note.pitch % 12] << " at "
                    << where(note.tick, tune.score) << " over " << harmony.part->settings.name
                    << " " << describe(pitchClasses(*chord));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTune, TuneScore, testing::ValuesIn(tunes),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace

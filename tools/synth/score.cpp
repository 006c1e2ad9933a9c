// SPDX-License-Identifier: MIT
#include "score.h"

// own
#include "pitch.h"
#include "score_notes.h"
#include "text_lines.h"

// std
#include <algorithm>
#include <cmath>
#include <set>

namespace synth {

namespace {

// Compiles a text score into MIDI tracks in three stages. parseScore sorts lines into header
// values, phrases and parts, keeping the music as raw tokens. playScore expands phrase references
// and walks each part's tokens with a Cursor to get notes at straight, unswung ticks. compileScore
// then applies gate and swing, adds channel setup and puts a conductor track in front. Tokens
// carry their line number, so that errors found in the later stages can still point into the score
// text. Played parts point back into the Score, which must outlive them.
struct DrumName {
    const char* name;
    int key;
};

// General MIDI percussion keys by short names, for readable drum lines.
constexpr DrumName drumNames[] = {
    {"k", 36},  {"k2", 35},  {"s", 38},   {"rim", 37}, {"p", 39},    {"h", 42},   {"ph", 44},
    {"o", 46},  {"c", 49},   {"c2", 57},  {"rd", 51},  {"bell", 53}, {"t", 54},   {"cb", 56},
    {"tl", 45}, {"tm", 47},  {"th", 50},  {"fl", 41},  {"bh", 60},   {"bl", 61},  {"ch", 63},
    {"cl", 64}, {"mar", 70}, {"cla", 75}, {"wh", 76},  {"wl", 77},   {"tri", 81}, {"otri", 80},
    {"sh", 82}, {"jb", 78},  {"vs", 58},  {"ag", 67},  {"agl", 68},
};

// An indented line in a part that starts with one of these words is read as a setting, otherwise
// as music. A new keyword needs an entry here and a branch in readPartSetting: without the entry
// it is taken for notes, and without the branch its number is read and then dropped.
const std::set<std::string> partKeywords = {"program", "channel",  "volume", "pan",       "reverb",
                                            "chorus",  "velocity", "octave", "transpose", "gate",
                                            "drums",   "style",    "step"};

void readPartSetting(PartSettings& part, const Line& line) {
    const std::string& key = line.words[0];
    if (key == "drums") {
        part.drums = true;
        return;
    }
    if (line.words.size() != 2) fail(line, key + " takes one value");
    const std::string& value = line.words[1];
    if (key == "style") {
        part.style = value;
        return;
    }
    const double number = toNumber(line, value);
    // Whole-number settings drop the fraction, so 90.7 is stored as 90. The gate is the one
    // setting that keeps it, since it is a share of the note's length.
    const int whole = static_cast<int>(number);
    if (key == "program")
        part.program = whole;
    else if (key == "channel")
        part.channel = whole;
    else if (key == "volume")
        part.volume = whole;
    else if (key == "pan")
        part.pan = whole;
    else if (key == "reverb")
        part.reverb = whole;
    else if (key == "chorus")
        part.chorus = whole;
    else if (key == "velocity")
        part.velocity = whole;
    else if (key == "octave")
        part.octave = whole;
    else if (key == "transpose")
        part.transpose = whole;
    else if (key == "gate")
        part.gate = number;
    else if (key == "step")
        part.step = whole;
    if (part.program < 1 || part.program > 128) fail(line, "programs are 1..128");
}

// Appends the tokens to out depth first, replacing each @name with the phrase's own expanded
// tokens. Those keep the line numbers of the phrase definition, so an error in a phrase is
// reported where it was written. The caller starts at depth 0, and the limit also stops a phrase
// that refers to itself.
void expand(const Score& score, const std::vector<Token>& tokens, std::vector<Token>& out,
            int depth) {
    if (depth > 8) failAt(tokens.empty() ? 0 : tokens.front().line, "phrases nest too deep");
    for (const Token& token : tokens) {
        if (token.text[0] != '@') {
            out.push_back(token);
            continue;
        }
        std::string name = token.text.substr(1);
        // "@riff*3" splits into the name riff and a count of 3. Without a star the phrase is
        // played once, and a count of zero leaves it out.
        int times = 1;
        if (auto star = name.find('*'); star != std::string::npos) {
            times = std::stoi(name.substr(star + 1));
            name.erase(star);
        }
        // The lookup happens after the whole score has been parsed, so a part may use a phrase
        // defined further down.
        auto phrase = score.phrases.find(name);
        if (phrase == score.phrases.end()) failAt(token.line, "no phrase " + name);
        for (int i = 0; i < times; ++i)
            expand(score, phrase->second, out, depth + 1);
    }
}

int dynamicVelocity(const Token& token) {
    static const std::pair<const char*, int> marks[] = {{"!pp", 40}, {"!p", 55}, {"!mp", 68},
                                                        {"!mf", 80}, {"!f", 96}, {"!ff", 112}};
    for (auto [mark, velocity] : marks)
        if (token.text == mark) return velocity;
    try {
        // Anything but the named marks is read as a number, so "!100" gives 100 and "!200" is held
        // to 127. The lower limit is 1 because MIDI treats a note-on with velocity 0 as a
        // note-off.
        return std::clamp(std::stoi(token.text.substr(1)), 1, 127);
    } catch (const std::exception&) {
        failAt(token.line, "unknown dynamic " + token.text);
    }
}

// The walk through a part's tokens: position, sticky octave, length and loudness.
struct Cursor {
    std::uint32_t tick = 0;
    std::uint32_t length = ticksPerQuarter;
    int octave = 4;
    int velocity = 80;
};

// Bar lines take no time and only check the count. Bars are measured from the start of the part,
// so one meter holds throughout; a bar line after three quarters in 4/4 fails and reports three
// quarters' worth of ticks.
void checkBar(const Cursor& at, std::uint32_t barTicks, const Token& token) {
    if (at.tick % barTicks != 0)
        failAt(token.line, "bar line " + std::to_string(at.tick % barTicks) + " ticks into a bar");
}

int pitchOf(const std::string& name, const PartSettings& part, Cursor& at, int line) {
    if (part.drums) {
        // Drum names map straight to keys, so neither octave nor transpose affects a drum part.
        for (const DrumName& drum : drumNames)
            if (name == drum.name) return drum.key;
        failAt(line, "unknown drum " + name);
    }
    // The cursor's octave is both the default for this note and the place where its octave is
    // stored for the next. Transposing comes afterwards, so the remembered octave is the written
    // one, not the sounding one.
    auto note = parseNote(name, at.octave, &at.octave);
    if (!note) failAt(line, "not a note: " + name);
    return *note + part.transpose;
}

struct Element {
    std::vector<int> pitches; // empty for a rest
    std::uint32_t length = 0;
    bool accent = false, staccato = false, legato = false, tie = false;
};

// Reads the length and marks after a note, rest or chord: "/8." then any of ' _ ^ ~.
void readTail(const std::string& text, std::size_t at, Element& element, Cursor& cursor, int line) {
    // The last length is the default, so in "c/8 d" both notes are eighths. readDuration also
    // moves at past the length, leaving the loop below with only the marks.
    cursor.length = readDuration(text, at, cursor.length, line);
    element.length = cursor.length;
    for (; at < text.size(); ++at) {
        switch (text[at]) {
        case '^':
            element.accent = true;
            break;
        case '\'':
            element.staccato = true;
            break;
        case '_':
            element.legato = true;
            break;
        case '~':
            element.tie = true;
            break;
        default:
            failAt(line, "unexpected '" + std::string(1, text[at]) + "' in " + text);
        }
    }
}

// Walks the tokens once and returns the notes in order of their start. The tick reached is passed
// back through end, rests included, so that playScore can compare the lengths of the parts.
std::vector<ScoreNote> playNotes(const std::vector<Token>& tokens, const PartSettings& part,
                                 std::uint32_t barTicks, std::uint32_t& end) {
    std::vector<ScoreNote> notes;
    // These are the pitches the previous element tied onward. They hold indices rather than
    // pointers, because notes may move in memory as it grows.
    std::vector<std::pair<int, std::size_t>> openTies; // pitch, note index
    Cursor at;
    at.octave = part.octave;
    at.velocity = part.velocity;
    Element chord;
    bool inChord = false;
    auto place = [&](const Element& e) {
        std::vector<std::pair<int, std::size_t>> stillOpen;
        for (int pitch : e.pitches) {
            // A pitch tied from the previous element lengthens that note instead of starting
            // another: "c/4~ c/8" becomes one note of a quarter plus an eighth. It keeps the
            // velocity of its first part, so an accent on the second has no effect.
            auto tied = std::find_if(openTies.begin(), openTies.end(),
                                     [&](auto& t) { return t.first == pitch; });
            std::size_t index = notes.size();
            if (tied != openTies.end()) {
                index = tied->second;
                notes[index].length += e.length;
            } else {
                int velocity = std::clamp(at.velocity + (e.accent ? 18 : 0), 1, 127);
                notes.push_back({at.tick, e.length, pitch, velocity});
            }
            // Only the sounding length is halved, with a floor of 30 ticks. The cursor still moves
            // by the written length, so the next element starts on time.
            if (e.staccato)
                notes[index].length = std::max<std::uint32_t>(notes[index].length / 2, 30);
            // compileScore leaves the gate off notes with this flag.
            if (e.legato) notes[index].fullLength = true;
            if (e.tie) stillOpen.push_back({pitch, index});
        }
        // The list is replaced as a whole, so a tie lasts for one element only. A rest has no
        // pitches and thus ends every open tie.
        openTies = stillOpen;
        at.tick += e.length;
    };
    for (const Token& token : tokens) {
        const std::string& text = token.text;
        if (text == "|") {
            checkBar(at, barTicks, token);
        } else if (text[0] == '!') {
            at.velocity = dynamicVelocity(token);
        } else if (text[0] == '[' || inChord) {
            // Words are split at spaces, so a chord such as "[c e g]/2" arrives as three tokens
            // and is gathered until the one with the closing bracket. Bar lines and dynamics are
            // tested earlier, so they keep their meaning inside a chord.
            if (text[0] == '[') chord = Element{}, inChord = true;
            const std::size_t from = text[0] == '[' ? 1 : 0;
            const std::size_t close = text.find(']');
            const std::string inner =
                text.substr(from, close == std::string::npos ? std::string::npos : close - from);
            const std::string name = inner.substr(0, inner.find_first_of("'_^~"));
            // The accent belongs to the whole element, so a ^ on one note inside the brackets
            // accents all of the chord's notes.
            if (inner.find('^') != std::string::npos) chord.accent = true;
            // The name is empty when a bracket stands apart from the notes, as in "[ c e ]".
            if (!name.empty()) chord.pitches.push_back(pitchOf(name, part, at, token.line));
            if (close != std::string::npos) {
                // The length and marks after the bracket apply to the whole chord, which is placed
                // only now that all its pitches are known.
                readTail(text, close + 1, chord, at, token.line);
                inChord = false;
                place(chord);
            }
        } else {
            const std::size_t nameEnd = text.find_first_of("/'_^~");
            const std::string name = text.substr(0, nameEnd);
            Element element;
            // A rest goes through the same path with no pitches, so it still sets the default
            // length and moves time on.
            if (name != "r") element.pitches.push_back(pitchOf(name, part, at, token.line));
            readTail(text, nameEnd == std::string::npos ? text.size() : nameEnd, element, at,
                     token.line);
            place(element);
        }
    }
    end = at.tick;
    return notes;
}

// Reads a part written as chord symbols into spans of time; playChords later turns them into
// notes. Length and loudness carry over from symbol to symbol as they do for notes, and "r" moves
// time on without adding a span.
std::vector<ChordSpan> readChordPart(const std::vector<Token>& tokens, const PartSettings& part,
                                     std::uint32_t barTicks, std::uint32_t& end) {
    std::vector<ChordSpan> chords;
    Cursor at;
    at.velocity = part.velocity;
    for (const Token& token : tokens) {
        const std::string& text = token.text;
        if (text == "|") {
            checkBar(at, barTicks, token);
            continue;
        }
        if (text[0] == '!') {
            at.velocity = dynamicVelocity(token);
            continue;
        }
        // The first slash starts the length, so a symbol here cannot contain one itself. Unlike
        // notes, chords take no marks, and text left over after the length is an error.
        const std::size_t slash = text.find('/');
        std::size_t tail = slash == std::string::npos ? text.size() : slash;
        at.length = readDuration(text, tail, at.length, token.line);
        if (tail != text.size()) failAt(token.line, "unexpected text in " + text);
        const std::string symbol = text.substr(0, slash);
        if (symbol != "r") {
            ChordSpan chord;
            if (!parseChordSymbol(symbol, chord)) failAt(token.line, "not a chord: " + symbol);
            chord.tick = at.tick;
            chord.length = at.length;
            chord.velocity = at.velocity;
            chords.push_back(chord);
        }
        at.tick += at.length;
    }
    end = at.tick;
    return chords;
}

// Shifts off-beat eighths later within each beat for a swung feel.
std::uint32_t swingTick(std::uint32_t tick, double swing) {
    // Integer division rounds down to the start of the beat, so only the position within the beat
    // is moved.
    const std::uint32_t beat = tick / ticksPerQuarter * ticksPerQuarter;
    const double p = tick - beat, half = ticksPerQuarter / 2.0, split = swing * ticksPerQuarter;
    // The first half of the beat is stretched to end at split and the second half squeezed into
    // the rest. With 480 ticks to the beat and a swing of 2/3, 240 moves to 320 and 360 to 400. A
    // swing of 0.5 changes nothing.
    const double moved =
        p <= half ? p * split / half : split + (p - half) * (ticksPerQuarter - split) / half;
    return beat + static_cast<std::uint32_t>(std::lround(moved));
}

// Every part plays a little under full expression, about 3 dB, so the music stays under the
// sound effects that answer the player's moves.
constexpr int musicExpression = 107;

// Channels count from 1 here but from 0 in the status byte, so 0x90 on channel 10 becomes 0x99.
// Leaving b out gives a message with one data byte, as a program change needs; a b of 0 is still
// written.
MidiEvent channelEvent(std::uint32_t tick, int status, int channel, int a, int b = -1) {
    MidiEvent e{tick,
                {static_cast<std::uint8_t>(status | (channel - 1)), static_cast<std::uint8_t>(a)}};
    if (b >= 0) e.bytes.push_back(static_cast<std::uint8_t>(b));
    return e;
}

MidiTrack conductorTrack(const Score& score, std::uint32_t end) {
    MidiTrack track;
    track.endTick = end;
    track.events.push_back(metaText(0, 0x03, score.title));
    // MIDI stores tempo as microseconds per quarter in three bytes, highest first: 120 gives
    // 500000, written 07 a1 20.
    const auto microsPerQuarter = static_cast<std::uint32_t>(std::lround(60e6 / score.tempo));
    track.events.push_back({0,
                            {0xff, 0x51, 0x03, static_cast<std::uint8_t>(microsPerQuarter >> 16),
                             static_cast<std::uint8_t>(microsPerQuarter >> 8),
                             static_cast<std::uint8_t>(microsPerQuarter)}});
    // Sharps (positive) or flats of the key: the major key a minor key shares its notes with,
    // counted round the circle of fifths from C.
    const int major = score.minor ? (score.tonic + 3) % 12 : score.tonic;
    // A fifth is seven semitones, so multiplying by 7 turns the pitch class into steps round the
    // circle. D (2) gives 14 % 12 = 2 sharps; F (5) gives 35 % 12 = 11, which becomes -1, one
    // flat. The cast to a byte then stores -1 as 0xff, the signed form MIDI expects.
    int sharps = (major * 7) % 12;
    if (sharps > 6) sharps -= 12;
    track.events.push_back({0,
                            {0xff, 0x59, 0x02, static_cast<std::uint8_t>(sharps),
                             static_cast<std::uint8_t>(score.minor ? 1 : 0)}});
    // The time signature stores its lower number as a power of two: 4 becomes 2 and 8 becomes 3.
    const int unitLog = static_cast<int>(std::log2(score.beatUnit));
    track.events.push_back({0,
                            {0xff, 0x58, 0x04, static_cast<std::uint8_t>(score.beats),
                             static_cast<std::uint8_t>(unitLog), 24, 8}});
    return track;
}

} // namespace

// Lets code that knows only a token's line number report errors the same way as the line reader.
// Callers go on to use the value they have just checked, as pitchOf does with its note, so this
// must not return.
void failAt(int line, const std::string& message) {
    Line where;
    where.number = line;
    fail(where, message);
}

Score parseScore(const std::string& path) {
    Score score;
    // The section decides where indented lines go. A header line such as tempo does not change it,
    // so indented lines after one still belong to the last phrase or part. Before any phrase or
    // part, indented lines are read as header lines.
    enum class Section { Head, Phrase, Part } section = Section::Head;
    std::string phraseName;
    for (const Line& line : readLines(path)) {
        const std::string& key = line.words[0];
        if (line.indented && section == Section::Part) {
            Part& part = score.parts.back();
            if (partKeywords.count(key))
                readPartSetting(part.settings, line);
            else
                for (const std::string& w : line.words)
                    part.tokens.push_back({w, line.number});
        } else if (line.indented && section == Section::Phrase) {
            for (const std::string& w : line.words)
                score.phrases[phraseName].push_back({w, line.number});
        } else if (key == "phrase" && line.words.size() == 2) {
            section = Section::Phrase;
            phraseName = line.words[1];
            // This creates the entry even if no lines follow, so a reference to an empty phrase is
            // found. A name used twice keeps adding to the same phrase.
            score.phrases[phraseName];
        } else if (key == "part" && line.words.size() == 2) {
            section = Section::Part;
            score.parts.push_back({});
            score.parts.back().settings.name = line.words[1];
        } else if (key == "title") {
            score.title.clear();
            for (std::size_t i = 1; i < line.words.size(); ++i)
                score.title += (i > 1 ? " " : "") + line.words[i];
        } else if (key == "key" && line.words.size() == 2) {
            // The key is read by the chord parser and then limited to a plain major or minor triad
            // with its root in the bass. The middle interval, 4 or 3 semitones, tells the two
            // apart.
            ChordSpan chord;
            if (!parseChordSymbol(line.words[1], chord) || chord.bass != chord.root ||
                (chord.intervals != std::vector<int>{0, 4, 7} &&
                 chord.intervals != std::vector<int>{0, 3, 7}))
                fail(line, "a key like C or Am");
            score.tonic = chord.root;
            score.minor = chord.intervals[1] == 3;
        } else if (key == "tempo" && line.words.size() == 2) {
            score.tempo = toNumber(line, line.words[1]);
        } else if (key == "swing" && line.words.size() == 2) {
            score.swing = toNumber(line, line.words[1]);
        } else if (key == "meter" && line.words.size() == 2) {
            const auto slash = line.words[1].find('/');
            if (slash == std::string::npos) fail(line, "meter like 3/4");
            score.beats = static_cast<int>(toNumber(line, line.words[1].substr(0, slash)));
            score.beatUnit = static_cast<int>(toNumber(line, line.words[1].substr(slash + 1)));
        } else {
            fail(line, "unexpected " + key);
        }
    }
    // These checks wait until the whole score is read, since parts and key may come in either
    // order. No single line is to blame, so the path is named instead.
    if (score.parts.empty()) throw SourceError(path + ": no parts");
    if (score.tonic < 0) throw SourceError(path + ": no key");
    return score;
}

std::vector<PlayedPart> playScore(const Score& score, std::uint32_t& end) {
    // Multiplying before dividing keeps the integer result exact for meters such as 6/8, which
    // gives six eighths of a whole note.
    const std::uint32_t barTicks = ticksPerWhole * score.beats / score.beatUnit;
    std::vector<PlayedPart> played;
    end = 0;
    for (const Part& part : score.parts) {
        const PartSettings& s = part.settings;
        std::vector<Token> tokens;
        expand(score, part.tokens, tokens, 0);
        const int line = part.tokens.empty() ? 0 : part.tokens.front().line;
        PlayedPart out;
        out.part = &part;
        std::uint32_t partEnd = 0;
        // A part without a style holds notes. With one, its tokens are chord symbols and
        // playChords writes the notes.
        if (s.style.empty()) {
            out.notes = playNotes(tokens, s, barTicks, partEnd);
        } else {
            out.chords = readChordPart(tokens, s, barTicks, partEnd);
            out.notes = playChords(out.chords, s, barTicks, line);
        }
        // The first part sets the length, and each later part must end on the same tick, so a
        // missing or extra beat is caught here.
        if (!played.empty() && partEnd != end)
            failAt(line, "part " + s.name + " ends at tick " + std::to_string(partEnd) +
                             ", others at " + std::to_string(end));
        end = partEnd;
        played.push_back(std::move(out));
    }
    return played;
}

std::vector<MidiTrack> compileScore(const Score& score) {
    std::uint32_t songEnd = 0;
    const std::vector<PlayedPart> played = playScore(score, songEnd);
    // Slot 0 is held for the conductor track, which is filled in at the end.
    std::vector<MidiTrack> tracks(1);
    int nextChannel = 1;
    for (const PlayedPart& part : played) {
        const PartSettings& s = part.part->settings;
        // Drums go to channel 10, the General MIDI percussion channel. Other parts take their own
        // setting or the next number, and the counter steps from 9 to 11 to keep melodic parts off
        // the drums. A part with its own channel does not advance the counter.
        int channel = s.drums ? 10 : (s.channel ? s.channel : nextChannel++);
        if (nextChannel == 10) nextChannel = 11;
        MidiTrack track;
        track.events.push_back(metaText(0, 0x03, s.name));
        // Scores count programs from 1 and MIDI from 0.
        if (!s.drums) track.events.push_back(channelEvent(0, 0xc0, channel, s.program - 1));
        track.events.push_back(channelEvent(0, 0xb0, channel, 7, s.volume));
        track.events.push_back(channelEvent(0, 0xb0, channel, 11, musicExpression));
        track.events.push_back(channelEvent(0, 0xb0, channel, 10, s.pan));
        track.events.push_back(channelEvent(0, 0xb0, channel, 91, s.reverb));
        track.events.push_back(channelEvent(0, 0xb0, channel, 93, s.chorus));
        for (const ScoreNote& note : part.notes) {
            const auto sounding =
                static_cast<std::uint32_t>(note.length * (note.fullLength ? 1.0 : s.gate));
            // Start and end are swung separately, so a note that ends where the next begins still
            // does so after the shift.
            const std::uint32_t on = swingTick(note.tick, score.swing);
            // A very small gate could leave almost nothing to hear, so a note gets at least 20
            // ticks before swing. Swing can squeeze that further, hence the second floor of 10
            // ticks after the start.
            const std::uint32_t off = std::max(
                swingTick(note.tick + std::max<std::uint32_t>(sounding, 20), score.swing), on + 10);
            // Each note's start and end are added together, so the events are not in tick order:
            // in a chord, the first note's end comes before the second note's start.
            track.events.push_back(channelEvent(on, 0x90, channel, note.pitch, note.velocity));
            track.events.push_back(channelEvent(off, 0x80, channel, note.pitch, 0));
        }
        tracks.push_back(std::move(track));
    }
    for (MidiTrack& track : tracks)
        track.endTick = songEnd;
    tracks.front() = conductorTrack(score, songEnd);
    return tracks;
}

} // namespace synth

// SPDX-License-Identifier: MIT
#include "recipe.h"

// own
#include "pitch.h"
#include "render_sound.h"
#include "text_lines.h"

// std
#include <map>

namespace synth {

namespace {

// Reads a sound recipe into a Recipe with its layers, line by line. parseRecipe handles the
// settings of the whole sound and opens a layer at each layer line; indented lines after that go
// to the newest layer, where the keyword picks the field and the reader for its values. Lines that
// do not fit are passed to fail along with the line. The code after such checks uses the value
// just tested, so it relies on fail not returning.
double toHz(const Line& line, const std::string& word) {
    // Note names are tried first: a4 gives 440 Hz, while a word such as 440 starts with no note
    // letter and is read as a number.
    if (auto note = parseNote(word, std::nullopt)) return noteToHz(*note);
    return toNumber(line, word);
}

// Reads the words after the keyword in groups of `width`.
void needGroups(const Line& line, std::size_t width) {
    // At least one full group is required: with width 2, a keyword and four values pass, but a
    // keyword alone or with three values does not.
    if (line.words.size() < 1 + width || (line.words.size() - 1) % width != 0)
        fail(line, line.words[0] + " takes groups of " + std::to_string(width) + " values");
}

// With hz set, the second value of each pair may be a note name; the times are plain numbers
// either way.
std::vector<Point> readPoints(const Line& line, bool hz) {
    needGroups(line, 2);
    std::vector<Point> points;
    for (std::size_t i = 1; i < line.words.size(); i += 2) {
        Point p{toNumber(line, line.words[i]),
                hz ? toHz(line, line.words[i + 1]) : toNumber(line, line.words[i + 1])};
        // Interpolation needs times in rising order. Equal times are allowed and make a jump: at
        // that moment valueAt returns the later point's value.
        if (!points.empty() && p.t < points.back().t) fail(line, "times must not go back");
        points.push_back(p);
    }
    return points;
}

FilterStage readFilter(const Line& line) {
    static const std::map<std::string, Biquad::Kind> kinds = {{"lowpass", Biquad::Kind::LowPass},
                                                              {"highpass", Biquad::Kind::HighPass},
                                                              {"bandpass", Biquad::Kind::BandPass},
                                                              {"peak", Biquad::Kind::Peak}};
    if (line.words.size() < 3) fail(line, "filter KIND FREQ[..FREQ] [q Q] [gain DB]");
    auto kind = kinds.find(line.words[1]);
    if (kind == kinds.end()) fail(line, "unknown filter " + line.words[1]);
    FilterStage stage;
    stage.kind = kind->second;
    const std::string& freq = line.words[2];
    // 400..2000 gives a sweep with its two ends in from and to; a single frequency fills both, so
    // the filter stays put. Note names are not accepted here.
    if (auto dots = freq.find(".."); dots != std::string::npos) {
        stage.from = toNumber(line, freq.substr(0, dots));
        stage.to = toNumber(line, freq.substr(dots + 2));
    } else {
        stage.from = stage.to = toNumber(line, freq);
    }
    for (std::size_t i = 3; i + 1 < line.words.size(); i += 2) {
        if (line.words[i] == "q")
            stage.q = toNumber(line, line.words[i + 1]);
        else if (line.words[i] == "gain")
            stage.gainDb = toNumber(line, line.words[i + 1]);
        else
            fail(line, "unknown filter option " + line.words[i]);
    }
    return stage;
}

// Repeating a keyword has two effects: pitch, env and the single-valued settings replace what was
// there, while filter, notes, partials and vowel add to it.
void readLayerLine(Layer& layer, const Line& line) {
    const auto& w = line.words;
    const std::string& key = w[0];
    // Checks the index before reading, so a setting with too few values is reported by its
    // keyword.
    auto number = [&](std::size_t i) {
        if (i >= w.size()) fail(line, key + " needs more values");
        return toNumber(line, w[i]);
    };
    if (key == "start")
        layer.start = number(1);
    else if (key == "length")
        layer.length = number(1);
    else if (key == "gain")
        layer.gainDb = number(1);
    else if (key == "pitch")
        layer.pitch = readPoints(line, true);
    else if (key == "env")
        layer.env = readPoints(line, false);
    else if (key == "filter")
        layer.filters.push_back(readFilter(line));
    else if (key == "notes") {
        needGroups(line, 3);
        // The middle value of each group may be a note name or a frequency.
        for (std::size_t i = 1; i < w.size(); i += 3)
            layer.notes.push_back({number(i), toHz(line, w[i + 1]), number(i + 2)});
    } else if (key == "partials") {
        needGroups(line, 3);
        for (std::size_t i = 1; i < w.size(); i += 3)
            layer.partials.push_back({number(i), number(i + 1), number(i + 2)});
    } else if (key == "vowel") {
        needGroups(line, 2);
        for (std::size_t i = 1; i < w.size(); i += 2) {
            // Exactly one letter from this set is accepted. Each has an entry in the voice's
            // formant table, so a new vowel has to be added in both places, or it would sound as
            // 'a'.
            if (w[i + 1].size() != 1 ||
                std::string("aiueomn").find(w[i + 1][0]) == std::string::npos)
                fail(line, "vowels are a i u e o m n");
            layer.vowels.push_back({number(i), w[i + 1][0]});
        }
    } else if (key == "formant-scale")
        layer.formantScale = number(1);
    else if (key == "breath")
        layer.breath = number(1);
    else if (key == "vibrato")
        layer.vibratoRate = number(1), layer.vibratoCents = number(2);
    else if (key == "jitter")
        layer.jitter = number(1);
    else if (key == "grain")
        layer.grainRate = number(1), layer.grainDepth = number(2);
    else if (key == "clicks")
        layer.clickDensity = number(1), layer.clickDecay = number(2);
    else if (key == "copies") {
        // The cast drops any fraction, so 2.9 copies become 2.
        layer.copies = static_cast<int>(number(1));
        layer.copyCents = number(2);
        layer.copyDelay = number(3);
    } else if (key == "decay")
        layer.decay = number(1);
    else if (key == "brightness")
        layer.brightness = number(1);
    else
        fail(line, "unknown layer setting " + key);
}

Layer startLayer(const Line& line) {
    static const std::map<std::string, Layer::Kind> kinds = {{"tone", Layer::Kind::Tone},
                                                             {"noise", Layer::Kind::Noise},
                                                             {"voice", Layer::Kind::Voice},
                                                             {"pluck", Layer::Kind::Pluck}};
    if (line.words.size() < 2) fail(line, "layer KIND [WAVE]");
    auto kind = kinds.find(line.words[1]);
    if (kind == kinds.end()) fail(line, "unknown layer kind " + line.words[1]);
    Layer layer;
    layer.kind = kind->second;
    // The noise default must be set before the optional third word is looked at, so that a wave
    // named there wins.
    if (layer.kind == Layer::Kind::Noise) layer.wave = "white";
    if (line.words.size() > 2) layer.wave = line.words[2];
    return layer;
}

} // namespace

// Settings of the whole sound may also follow a layer, as long as they are not indented. Each
// takes exactly one value; with more or fewer, the line ends up as unexpected.
Recipe parseRecipe(const std::string& path) {
    Recipe recipe;
    bool inLayer = false;
    for (const Line& line : readLines(path)) {
        const std::string& key = line.words[0];
        // Tested before the indentation, so an indented layer line also starts a new layer rather
        // than being read as a setting of the current one.
        if (key == "layer") {
            recipe.layers.push_back(startLayer(line));
            inLayer = true;
        } else if (inLayer && line.indented) {
            readLayerLine(recipe.layers.back(), line);
        } else if (key == "duration" && line.words.size() == 2) {
            recipe.duration = toNumber(line, line.words[1]);
        } else if (key == "seed" && line.words.size() == 2) {
            recipe.seed = static_cast<std::uint64_t>(toNumber(line, line.words[1]));
        } else if (key == "tier" && line.words.size() == 2) {
            // The tier is looked up here only to reject unknown names while the line is at hand;
            // the recipe keeps the name itself.
            if (!findTier(line.words[1])) fail(line, "unknown tier " + line.words[1]);
            recipe.tier = line.words[1];
        } else if (key == "level" && line.words.size() == 2) {
            recipe.levelDb = toNumber(line, line.words[1]);
        } else {
            fail(line, "unexpected " + key);
        }
    }
    // Can only be known once all lines are read, so this error names the file rather than a line.
    if (recipe.layers.empty()) throw SourceError(path + ": no layers");
    return recipe;
}

} // namespace synth

// SPDX-License-Identifier: MIT
#include "render_sound.h"

// own
#include "formant_voice.h"
#include "wave_file.h"

// std
#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

// Turns a recipe into mono samples. Each copy of each layer gets a buffer of its own, which is
// filled by an oscillator, a noise source or a voice, then roughened, filtered and summed into a
// shared mix. The level is set last, because both loudness and peak are measured on the finished
// mix. One random generator per layer is passed by reference through the layer's steps, so the
// order of draws is part of the sound: an extra draw changes what follows it in that layer.
constexpr double twoPi = 2.0 * std::numbers::pi;

// Band-limited step correction for the saw and square edges.
double polyBlep(double phase, double dt) {
    // phase runs 0..1 and dt is the phase step per sample, so only the samples within one step of
    // the wrap are changed. The correction goes from 0 up to 1 before the wrap and from -1 back to
    // 0 after it. A saw that would jump from 1 to -1 then meets at 0 from both sides.
    if (phase < dt) {
        const double x = phase / dt;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - dt) {
        const double x = (phase - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

// What makes one copy of a layer differ from the others (crowds, ensembles).
struct CopyShape {
    double pitchScale = 1;
    double formantScale = 1;
    double delay = 0;
};

double defaultEnvelope(double t, double length) {
    const double fadeIn = std::min(t / 0.003, 1.0);
    const double fadeOut = std::clamp((length - t) / 0.01, 0.0, 1.0);
    return fadeIn * fadeOut;
}

double envelopeAt(const Layer& layer, double t, double length) {
    // A drawn envelope may end at any level, so the last 8 ms are forced down to zero to avoid a
    // click; 4 ms before the end the factor is 0.5. The default envelope has its own 10 ms fade
    // and does not get this one as well.
    const double tail = std::clamp((length - t) / 0.008, 0.0, 1.0);
    if (layer.env.empty()) return defaultEnvelope(t, length);
    return valueAt(layer.env, t, 1.0) * tail;
}

// Slowly wandering random value in -1..1 (pitch jitter, grain roughness).
class Wander {
public:
    // The constructor already takes one draw from the shared generator, so even creating a Wander
    // moves the layer's random stream on. The walk starts at 0 and heads for that first target.
    Wander(Rng& rng, double rate) : rng_(rng), step_(rate / sampleRate), to_(rng.signedUnit()) {}
    double next() {
        pos_ += step_;
        // On reaching a target, the old one becomes the starting point, so the value stays
        // continuous and only its slope changes.
        if (pos_ >= 1.0) pos_ -= 1.0, from_ = to_, to_ = rng_.signedUnit();
        return from_ + (to_ - from_) * pos_;
    }

private:
    Rng& rng_;
    double step_;
    double pos_ = 0, from_ = 0, to_ = 0;
};

void renderOscillator(const Layer& layer, const NoteEvent& note, bool followContour,
                      const CopyShape& shape, Rng& rng, std::vector<double>& out) {
    const int first = static_cast<int>(note.start * sampleRate);
    const int count = static_cast<int>(note.length * sampleRate);
    Wander wander(rng, 6.0);
    // Both counters add up the per-sample step, so a changing pitch bends the wave without a jump.
    // phase wraps at 1 for the basic waves. cycles never wraps, because a partial with a ratio
    // such as 2.5 would jump half a cycle at each wrap.
    double phase = 0, cycles = 0;
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double hz = followContour ? valueAt(layer.pitch, t, note.hz) : note.hz;
        double cents = layer.vibratoCents * std::sin(twoPi * layer.vibratoRate * t);
        // The wander advances even when jitter is 0, so turning jitter on or off leaves the later
        // random draws where they were.
        cents += layer.jitter * wander.next();
        hz *= shape.pitchScale * std::pow(2.0, cents / 1200.0);
        const double dt = hz / sampleRate;
        double s = 0;
        if (layer.kind == Layer::Kind::Pluck) {
            // A plucked string: harmonics that fade faster the higher they are.
            const double tau = layer.decay / 6.9;
            // Harmonic k starts at brightness^(k-1)/k: at 0.7 the third starts at 0.49/3, about
            // 0.16. The division by 6.9, close to ln 1000, makes the fundamental fall 60 dB in
            // decay seconds, while the eighth harmonic fades 5.9 times as fast.
            for (int k = 1; k <= 8; ++k) {
                const double amp = std::pow(layer.brightness, k - 1) / k;
                s +=
                    amp * std::exp(-t * (1.0 + 0.7 * (k - 1)) / tau) * std::sin(twoPi * k * cycles);
            }
            s *= std::min(t / 0.002, 1.0);
        } else if (layer.wave == "sine") {
            s = std::sin(twoPi * phase);
        } else if (layer.wave == "triangle") {
            s = 1.0 - 4.0 * std::abs(phase - 0.5);
        } else if (layer.wave == "saw") {
            s = 2.0 * phase - 1.0 - polyBlep(phase, dt);
        } else if (layer.wave == "square") {
            // A square has two edges per cycle, so the correction is applied a second time, half a
            // cycle away and with the opposite sign.
            s = (phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, dt) -
                polyBlep(std::fmod(phase + 0.5, 1.0), dt);
        } else { // partials: an inharmonic struck body (metal, glass)
            for (const Partial& p : layer.partials)
                s += p.amp * std::exp(-t / p.decay) * std::sin(twoPi * p.ratio * cycles);
        }
        // Adding rather than assigning lets notes of one layer overlap. The envelope runs on the
        // note's own time, and a note that passes the end of the buffer is cut there.
        out[first + i] += s * envelopeAt(layer, t, note.length);
        phase += dt;
        cycles += dt;
        if (phase >= 1.0) phase -= 1.0;
    }
}

// Any wave name other than pink or brown gives white noise. The samples are assigned, not added,
// so this must be the first thing written to the buffer.
void renderNoise(const Layer& layer, double length, Rng& rng, std::vector<double>& out) {
    double b0 = 0, b1 = 0, b2 = 0, brown = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double white = rng.signedUnit();
        double s = white;
        if (layer.wave == "pink") { // Kellet's economy pink filter
            b0 = 0.99765 * b0 + white * 0.0990460;
            b1 = 0.96300 * b1 + white * 0.2965164;
            b2 = 0.57000 * b2 + white * 1.0526913;
            s = (b0 + b1 + b2 + white * 0.1848) * 0.25;
        } else if (layer.wave == "brown") {
            // The factor 0.995 leaks a little of the sum away at each step, which keeps the
            // running total from drifting without bound.
            brown = 0.995 * brown + 0.1 * white;
            s = brown;
        }
        out[i] = s * envelopeAt(layer, static_cast<double>(i) / sampleRate, length);
    }
}

// Roughness and knocks shape the raw source before the filters colour it.
void applyModulation(const Layer& layer, Rng& rng, std::vector<double>& out) {
    if (layer.grainDepth > 0) {
        Wander wander(rng, layer.grainRate);
        for (double& s : out) {
            const double v = 0.5 + 0.5 * wander.next();
            // Squaring v keeps the level low for more of the time, with rises standing out. The
            // factor stays between 1 - grainDepth and 1: with depth 0.8 and v 0.5 it is 0.2 + 0.2
            // = 0.4.
            s *= 1.0 - layer.grainDepth + layer.grainDepth * v * v;
        }
    }
    if (layer.clickDensity > 0) {
        const double fall = std::exp(-1.0 / (layer.clickDecay * sampleRate));
        const double chance = layer.clickDensity / sampleRate;
        // The level starts at zero, so the layer is silent until its first knock. Each knock adds
        // 0.3 to 1.0 to what is left of earlier ones, and the sum falls to 1/e in clickDecay
        // seconds.
        double level = 0;
        for (double& s : out) {
            level *= fall;
            if (rng.unit() < chance) level += 0.3 + 0.7 * rng.unit();
            s *= level;
        }
    }
}

void applyFilters(const Layer& layer, double length, std::vector<double>& out) {
    for (const FilterStage& stage : layer.filters) {
        Biquad filter;
        for (std::size_t i = 0; i < out.size(); ++i) {
            // Coefficients are refreshed every 32 samples, starting with sample 0 so that the
            // filter is set before its first use. The sweep moves by equal ratios, so 1000 to 4000
            // Hz passes 2000 at the halfway point; from and to must both be above zero.
            if (i % 32 == 0) {
                const double x = std::clamp(static_cast<double>(i) / sampleRate / length, 0.0, 1.0);
                const double hz = stage.from * std::pow(stage.to / stage.from, x);
                filter.set(stage.kind, hz, stage.q, stage.gainDb, sampleRate);
            }
            out[i] = filter.process(out[i]);
        }
    }
}

std::vector<double> renderCopy(const Layer& layer, double length, const CopyShape& shape,
                               Rng& rng) {
    std::vector<double> out(static_cast<std::size_t>(length * sampleRate), 0.0);
    switch (layer.kind) {
    case Layer::Kind::Noise:
        renderNoise(layer, length, rng, out);
        break;
    case Layer::Kind::Voice:
        renderVoice(layer, length, shape.pitchScale, shape.formantScale, rng, out);
        break;
    case Layer::Kind::Tone:
    case Layer::Kind::Pluck:
        // Without notes the layer becomes one long note that follows the pitch contour. With
        // notes, each keeps its own fixed hz and the contour is not used.
        if (layer.notes.empty()) {
            renderOscillator(layer, {0.0, 440.0, length}, true, shape, rng, out);
        } else {
            for (const NoteEvent& note : layer.notes)
                renderOscillator(layer, note, false, shape, rng, out);
        }
        break;
    }
    applyModulation(layer, rng, out);
    applyFilters(layer, length, out);
    return out;
}

// The loudest 50 ms of a sound as the ear weighs it, in dB under full scale.
double loudestDb(const std::vector<double>& mix) {
    KWeighting weighting(sampleRate);
    std::vector<double> energy(mix.size() + 1, 0.0); // running sum of the weighted squares
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double w = weighting.process(mix[i]);
        energy[i + 1] = energy[i] + w * w;
    }
    const std::size_t window = sampleRate / 20;
    double loudest = 1e-12;
    // The running sum gives each window's energy by one subtraction, with windows starting 1 ms
    // apart. The test for start == 0 lets a sound shorter than 50 ms be measured once; it is still
    // divided by the full window, so 10 ms of sound reads about 7 dB lower.
    for (std::size_t start = 0; start == 0 || start + window <= mix.size();
         start += sampleRate / 1000) {
        const std::size_t end = std::min(start + window, mix.size());
        loudest = std::max(loudest, (energy[end] - energy[start]) / window);
    }
    return 10.0 * std::log10(loudest);
}

void normalise(std::vector<double>& mix, const LoudnessTier& tier, double levelDb) {
    // Remove any offset the sources left before measuring.
    double prevIn = 0, prevOut = 0;
    const double pole = std::exp(-twoPi * 20.0 / sampleRate);
    for (double& s : mix) {
        const double y = s - prevIn + pole * prevOut;
        prevIn = s;
        prevOut = y;
        s = y;
    }
    double peak = 1e-12;
    for (double s : mix)
        peak = std::max(peak, std::abs(s));
    double gain = std::pow(10.0, (tier.loudnessDb + levelDb - loudestDb(mix)) / 20.0);
    // The smaller gain wins. If loudness asks for 1.58 and the peak is 0.5, a -6 dB ceiling allows
    // only about 1.0.
    gain = std::min(gain, std::pow(10.0, tier.peakCeilingDb / 20.0) / peak);
    for (double& s : mix)
        s *= gain;
    const std::size_t fade = std::min<std::size_t>(sampleRate / 200, mix.size());
    // The fade runs backwards from the end over 5 ms, and i = 0 sets the last sample to exactly
    // zero. It can only lower samples, so the peak ceiling still holds.
    for (std::size_t i = 0; i < fade; ++i)
        mix[mix.size() - 1 - i] *= static_cast<double>(i) / fade;
}

} // namespace

const LoudnessTier* findTier(const std::string& name) {
    for (const LoudnessTier& tier : loudnessTiers)
        if (name == tier.name) return &tier;
    return nullptr;
}

std::vector<float> renderSound(const Recipe& recipe) {
    std::vector<double> mix(static_cast<std::size_t>(recipe.duration * sampleRate), 0.0);
    for (std::size_t index = 0; index < recipe.layers.size(); ++index) {
        const Layer& layer = recipe.layers[index];
        // Each layer draws from its own stream, so editing one layer leaves the others' noise
        // alone.
        Rng rng(recipe.seed * 1000003ULL + index);
        // Zero counts as unset too: any length not above zero runs to the end of the sound.
        const double length = layer.length > 0 ? layer.length : recipe.duration - layer.start;
        const double gain = std::pow(10.0, layer.gainDb / 20.0);
        for (int copy = 0; copy < layer.copies; ++copy) {
            CopyShape shape;
            if (layer.copies > 1) {
                // The copies share the layer's generator and draw in turn, so each gets its own
                // pitch, formant and delay. With copyCents at 30 the pitch factor lies within
                // about 0.983 to 1.017.
                shape.pitchScale = std::pow(2.0, rng.signedUnit() * layer.copyCents / 1200.0);
                shape.formantScale = 1.0 + 0.06 * rng.signedUnit();
                shape.delay = rng.unit() * layer.copyDelay;
            }
            const std::vector<double> part = renderCopy(layer, length, shape, rng);
            const auto offset = static_cast<std::size_t>((layer.start + shape.delay) * sampleRate);
            for (std::size_t i = 0; i < part.size() && offset + i < mix.size(); ++i)
                mix[offset + i] += gain * part[i] / layer.copies;
        }
    }
    normalise(mix, *findTier(recipe.tier), recipe.levelDb);
    return {mix.begin(), mix.end()};
}

} // namespace synth

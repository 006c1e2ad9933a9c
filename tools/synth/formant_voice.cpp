// SPDX-License-Identifier: MIT
#include "formant_voice.h"

// own
#include "wave_file.h"

// std
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

// Renders a voice layer sample by sample: a pitch contour drives a glottal pulse, breath noise is
// added, and four resonators in series shape the result into vowels. The vowel points are looked
// up in a table of formant centres and blended over time. Phase, previous flow, pitch drift and
// filter state carry over from one sample to the next, so samples must be made in order.
struct Formants {
    char vowel;
    std::array<double, 3> hz;
};

// Formant centres of a grown voice; children and small creatures use formant-scale above 1.
constexpr Formants vowelTable[] = {
    {'a', {800, 1250, 2600}}, {'i', {300, 2250, 3000}}, {'u', {350, 1250, 2350}},
    {'e', {480, 1850, 2600}}, {'o', {500, 850, 2500}},  {'m', {250, 1050, 2250}},
    {'n', {250, 1600, 2600}},
};
constexpr std::array<double, 3> bandwidths = {90, 120, 170};

std::array<double, 3> formantsOf(char vowel) {
    for (const Formants& f : vowelTable)
        if (f.vowel == vowel) return f.hz;
    // An unlisted letter sounds as the first entry, so 'a' must stay at the head of the table.
    return vowelTable[0].hz;
}

std::array<double, 3> formantsAt(const std::vector<VowelPoint>& points, double t) {
    if (points.empty()) return formantsOf('a');
    if (t <= points.front().t) return formantsOf(points.front().vowel);
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (t < points[i].t) {
            // Halfway from 'a' to 'i' the first formant is 800 + (300 - 800) * 0.5 = 550 Hz.
            const double x = (t - points[i - 1].t) / (points[i].t - points[i - 1].t);
            auto a = formantsOf(points[i - 1].vowel), b = formantsOf(points[i].vowel);
            for (int k = 0; k < 3; ++k)
                a[k] += (b[k] - a[k]) * x;
            return a;
        }
    }
    return formantsOf(points.back().vowel);
}

// Rosenberg glottal flow over one period (phase 0..1): opening, closing, then closed.
double glottalFlow(double phase) {
    // The flow rises to 1 at phase 0.4, falls to 0 at 0.56 and stays there for the rest of the
    // period.
    constexpr double rise = 0.4, fall = 0.16;
    if (phase < rise) return 0.5 * (1.0 - std::cos(std::numbers::pi * phase / rise));
    if (phase < rise + fall) return std::cos(0.5 * std::numbers::pi * (phase - rise) / fall);
    return 0.0;
}

} // namespace

void renderVoice(const Layer& layer, double length, double pitchScale, double formantScale,
                 Rng& rng, std::vector<double>& out) {
    std::array<Resonator, 4> cascade;
    double phase = 0, previousFlow = 0, wander = 0, wanderTarget = 0, previousOut = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // New coefficients every 32 samples save work; the resonators keep their past outputs
        // through set, so the sound runs on unbroken.
        if (i % 32 == 0) {
            auto hz = formantsAt(layer.vowels, t);
            for (int k = 0; k < 3; ++k)
                cascade[k].set(hz[k] * layer.formantScale * formantScale, bandwidths[k],
                               sampleRate);
            cascade[3].set(3500 * layer.formantScale * formantScale, 250, sampleRate);
            if (i % 2205 == 0) wanderTarget = rng.signedUnit();
        }
        // Moves a small fraction of the way to the target each sample, so the pitch drifts instead
        // of jumping.
        wander += (wanderTarget - wander) * 0.0005;
        const double cents =
            layer.vibratoCents * std::sin(2 * std::numbers::pi * layer.vibratoRate * t) +
            layer.jitter * wander;
        const double f0 =
            valueAt(layer.pitch, t, 200.0) * pitchScale * std::pow(2.0, cents / 1200.0);
        phase += f0 / sampleRate;
        if (phase >= 1.0) phase -= 1.0;
        const double flow = glottalFlow(phase);
        // The lips radiate the flow's slope; breath noise rides on the open phase.
        double source = (flow - previousFlow) * sampleRate / f0 * 0.2;
        previousFlow = flow;
        // Draws a random number even when breath is 0, so changing breath does not shift the later
        // draws from rng.
        source += layer.breath * rng.signedUnit() * (0.3 + flow);
        double s = source;
        for (Resonator& r : cascade)
            s = r.process(s);
        // A gentle lift of the highs keeps the upper formants audible, so vowels do not sound
        // muffled.
        const double bright = s - 0.65 * previousOut;
        // Keeps the value before the lift, not bright, which makes the lift a plain two-point
        // filter: gain 0.35 at 0 Hz and 1.65 at half the sample rate.
        previousOut = s;
        // The clamp fades the last 8 ms to zero, so the sound does not end in a click.
        out[i] = bright * (layer.env.empty() ? 1.0 : valueAt(layer.env, t, 1.0)) *
                 std::clamp((length - t) / 0.008, 0.0, 1.0);
    }
}

} // namespace synth

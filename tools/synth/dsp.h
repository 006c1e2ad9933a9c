// SPDX-License-Identifier: MIT
#pragma once

// own
#include "core/seeded_random.h"

// std
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace synth {

// The noise of a sound: the same seed gives the same waves on every machine and compiler.
using Rng = kelmo::SeededRandom;

struct Point {
    double t = 0;
    double v = 0;
};

// Piecewise-linear value at time t; holds the first and last values outside the points.
inline double valueAt(const std::vector<Point>& points, double t, double fallback) {
    if (points.empty()) return fallback;
    if (t <= points.front().t) return points.front().v;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (t < points[i].t) {
            const Point& a = points[i - 1];
            const Point& b = points[i];
            return a.v + (b.v - a.v) * (t - a.t) / (b.t - a.t);
        }
    }
    return points.back().v;
}

// Audio-EQ-cookbook biquad, transposed direct form II.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass, Peak };
    void set(Kind kind, double freq, double q, double gainDb, double rate) {
        const double w = 2.0 * std::numbers::pi * std::min(freq, 0.45 * rate) / rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        const double a = std::pow(10.0, gainDb / 40.0);
        double b0 = 0, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
        switch (kind) {
        case Kind::LowPass:
            b0 = (1 - c) / 2, b1 = 1 - c, b2 = b0, a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
            break;
        case Kind::HighPass:
            b0 = (1 + c) / 2, b1 = -(1 + c), b2 = b0, a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
            break;
        case Kind::BandPass:
            b0 = alpha, b1 = 0, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
            break;
        case Kind::Peak:
            b0 = 1 + alpha * a, b1 = -2 * c, b2 = 1 - alpha * a;
            a0 = 1 + alpha / a, a1 = -2 * c, a2 = 1 - alpha / a;
            break;
        }
        b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
    }
    // Coefficients given directly, already divided by a0.
    void setRaw(double b0, double b1, double b2, double a1, double a2) {
        b0_ = b0, b1_ = b1, b2_ = b2, a1_ = a1, a2_ = a2;
    }
    double process(double x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// The hearing weighting of broadcast loudness meters (ITU-R BS.1770): a shelf that lifts the
// presence range by 4 dB, then a high-pass that ignores rumble below about 40 Hz.
class KWeighting {
public:
    explicit KWeighting(double rate) {
        double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
        const double q1 = 0.7071752369554196;
        const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
        const double vb = std::pow(vh, 0.4996667741545416);
        double a0 = 1 + k / q1 + k * k;
        shelf_.setRaw((vh + vb * k / q1 + k * k) / a0, 2 * (k * k - vh) / a0,
                      (vh - vb * k / q1 + k * k) / a0, 2 * (k * k - 1) / a0,
                      (1 - k / q1 + k * k) / a0);
        k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
        const double q2 = 0.5003270373238773;
        a0 = 1 + k / q2 + k * k;
        highPass_.setRaw(1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q2 + k * k) / a0);
    }
    double process(double x) { return highPass_.process(shelf_.process(x)); }

private:
    Biquad shelf_, highPass_;
};

// Two-pole formant resonator with unity gain at 0 Hz, so a cascade keeps the voice's natural tilt.
class Resonator {
public:
    void set(double freq, double bandwidth, double rate) {
        const double r = std::exp(-std::numbers::pi * bandwidth / rate);
        c_ = -r * r;
        b_ = 2.0 * r * std::cos(2.0 * std::numbers::pi * freq / rate);
        a_ = 1.0 - b_ - c_;
    }
    double process(double x) {
        const double y = a_ * x + b_ * y1_ + c_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double a_ = 1, b_ = 0, c_ = 0, y1_ = 0, y2_ = 0;
};

} // namespace synth

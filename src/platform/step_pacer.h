// SPDX-License-Identifier: MIT
#pragma once
// Performs a run of steps one at a time at a steady pace, so that the player sees each step of a
// walk or a replay. The player's next key or click ends the run (the window calls Stop), and so
// does a step that fails or that ends it itself.

// own
#include "platform/timer.h"

// std
#include <cstddef>
#include <functional>

namespace kelmo {

class TStepPacer {
public:
    // A short fixed pace: quick enough not to keep the player waiting, slow enough to follow.
    static constexpr int StepMilliseconds = 25;

    explicit TStepPacer(QObject* owner, int interval = StepMilliseconds);

    // Starts a run of `count` steps: `step(i)` performs step i on tick i + 1, each inside the
    // error boundary. A run already going is ended first. A run of no steps does nothing.
    void Start(std::size_t count, std::function<void(std::size_t index)> step);
    void Stop();
    bool Running() const { return next_ < count_; }

    // Performs every remaining step at once, as if the ticks had come (for tests).
    void Finish();

private:
    void Tick();

    TTimer timer_;
    int interval_;
    std::function<void(std::size_t)> step_;
    std::size_t count_ = 0, next_ = 0;
    unsigned run_ = 0; // which run is going, so a step that starts another is not cut short
};

} // namespace kelmo

// SPDX-License-Identifier: MIT
#include "platform/step_pacer.h"

// own
#include "platform/application.h"

namespace kelmo {

// Drives a counted run from the timer: each tick claims an index, performs that step, then decides
// whether the run goes on.
TStepPacer::TStepPacer(QObject* owner, int interval) : timer_(owner, 0), interval_(interval) {
    timer_.OnTimer = [this] { Tick(); };
}

void TStepPacer::Start(std::size_t count, std::function<void(std::size_t)> step) {
    Stop();
    if (count == 0) return;
    ++run_;
    step_ = std::move(step);
    count_ = count;
    next_ = 0;
    timer_.SetInterval(interval_);
}

void TStepPacer::Stop() {
    // A new number tells a Tick still inside its step that its run is over.
    ++run_;
    timer_.SetInterval(0);
    count_ = next_ = 0;
}

void TStepPacer::Finish() {
    while (Running())
        Tick();
}

void TStepPacer::Tick() {
    if (!Running()) return;
    // Advanced before the step runs, so Running() is already false during the last one.
    const std::size_t index = next_++;
    const unsigned run = run_;
    // A copy: the step may start another run, which replaces the stored step.
    const std::function<void(std::size_t)> step = step_;
    bool done = false;
    runGuarded([&] {
        step(index);
        done = true;
    });
    // The step stopped or replaced the run, whose state must stay untouched.
    if (run_ != run) return;
    if (!done || !Running()) Stop();
}

} // namespace kelmo

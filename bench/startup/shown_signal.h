// SPDX-License-Identifier: MIT
#pragma once
// For the start-up benchmark: when the window first paints, the program writes one byte to the
// pipe named by KELMO_BENCH_SHOWN_FD (the moment the window is shown), then runs `settle`, writes
// a second byte saying whether the sound font is loaded ('F') or not ('N'), and ends at once, so
// that its peak memory counts the sound font. Run by hand, without that variable, the program
// just stays open.

// Qt
#include <QWidget>

// std
#include <functional>

namespace kelmo::bench {

// `settle` finishes what start-up left running and tells whether the sound font is loaded.
void signalWhenShown(QWidget& window, std::function<bool()> settle);

// With KELMO_BENCH_T0 set to the monotonic clock in nanoseconds at fork (the runner's --phases),
// prints the phase of start-up with its time since then on standard error.
void phase(const char* name);

} // namespace kelmo::bench

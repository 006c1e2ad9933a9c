// SPDX-License-Identifier: MIT
#pragma once
// The music stream's own thread. Starting a MIDI tune makes the synthesizer walk every one of its
// voices, some 50 µs when they have gone cold in a silence; the window hands the start to this
// thread and goes on at once. What is posted runs in the order it was posted.

// std
#include <functional>

namespace kelmo::music_thread {

void post(std::function<void()> work);

// Returns once everything posted so far has run.
void drain();

} // namespace kelmo::music_thread

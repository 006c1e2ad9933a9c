// SPDX-License-Identifier: MIT
#pragma once
// The music stream's own thread. Starting a MIDI tune makes the synthesizer walk every one of its
// voices, some 50 µs when they have gone cold in a silence; the window hands the start to this
// thread and goes on at once. What is posted runs in the order it was posted.
//
// Posting wakes nobody: waking a sleeping thread costs the poster more than the rest of a post
// together (the kernel has to rouse another processor). The audio device's callback, which runs
// every output buffer anyway, wakes the thread instead (wakeIfPosted), so a start sounds at most
// one buffer later than it would have.

// std
#include <functional>

namespace kelmo::music_thread {

void post(std::function<void()> work);

// Wakes the thread when something is posted and waits; costs one atomic exchange otherwise.
void wakeIfPosted();

// Returns once everything posted so far has run; wakes the thread itself.
void drain();

} // namespace kelmo::music_thread

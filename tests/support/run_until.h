// SPDX-License-Identifier: MIT
#pragma once
// Waiting for an event, never for a time.

// std
#include <functional>

namespace kelmo::testing {

// Lets the application run (its timers, queued answers, the music thread's news) until `done`
// holds. The deadline is far beyond what any wait needs on a loaded machine; a passing test never
// reaches it.
bool runUntil(const std::function<bool()>& done, int deadlineMs = 60'000);

} // namespace kelmo::testing

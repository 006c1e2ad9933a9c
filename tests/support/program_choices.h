// SPDX-License-Identifier: MIT
#pragma once
// Choices every game window of a test program starts from, before the test's own: a program that
// tests the documented game as written sets the original look here once, from a static initialiser.

// own
#include "options/options_store.h"

// std
#include <functional>

namespace kelmo::testing {

void setProgramChoices(std::function<void(OptionsStore&)> choices);

} // namespace kelmo::testing

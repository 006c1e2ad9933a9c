// SPDX-License-Identifier: MIT
#pragma once
// Work that must never hold up the window (the solvability light's search) runs below the
// window's thread. Threads the calling thread starts afterwards inherit its priority.

namespace kelmo {

void lowerThisThreadsPriority();

} // namespace kelmo

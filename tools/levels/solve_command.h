// SPDX-License-Identifier: MIT
#pragma once
// "solve": the shortest solution the solver finds within the time bound for every maze a file or
// maze number names, and whether its steps are proven fewest.

// std
#include <ostream>
#include <string>

namespace kelmo {

// Prints, per maze, its name, step and push counts and moves, or why there are none.
// Returns 0 when every maze was solved, 2 when one was not, 1 for an unreadable argument.
int runSolve(const std::string& argument, const std::string& folder, double seconds,
             std::ostream& out, std::ostream& err);

} // namespace kelmo

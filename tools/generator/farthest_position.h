// SPDX-License-Identifier: MIT
#pragma once
// Hard candidates: every position reachable by pulls from the solved one, searched breadth first
// in pulls, so that each position's depth is the fewest pushes that solve it. The position
// farthest from solved is kept, among equals the one whose pulls change box or line most often;
// its pulls, undone, are its best solution in pushes. The same room, counts and seed always give
// the same level.
//
// Use:
//   const auto level = kelmo::farthestLevel(kelmo::makeRoom({9, 8, seed, 10}), {6, seed, 200000});
//   std::cout << kelmo::levelText(level.level) << "Solution: " << level.solution << "\n";
//
// A room is rows of '#' wall and ' ' floor; '.' (or '*', '+') marks its storage places, and then
// their number is the number of boxes. Without them the storage places are drawn by the seed as
// one cluster of neighbouring cells, which asks for more planning than places spread about.

// own
#include "level_generator.h"

// std
#include <cstdint>
#include <string>
#include <vector>

namespace kelmo {

struct FarthestOptions {
    int boxes = 6;              // ignored when the room marks its storage places
    std::uint64_t seed = 1;     // draws the storage places
    int positionBound = 200000; // positions kept at most; the search stops there
};

struct FarthestLevel {
    GeneratedLevel level;
    std::string solution; // "lurd" a step, "LURD" a push; fewest pushes
    int pushes = 0;
    int boxLines = 0;      // runs of pushes of one box in one direction in the solution
    int positions = 0;     // positions the search kept
    bool complete = false; // whether every position reachable by pulls was seen
};

// Throws std::invalid_argument as generateLevel does, and when no box can be pulled at all.
FarthestLevel farthestLevel(const std::vector<std::string>& room, const FarthestOptions& options);

} // namespace kelmo

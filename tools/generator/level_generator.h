// SPDX-License-Identifier: MIT
#pragma once
// Seeded levels made by playing backwards from the solved position: the boxes start on their
// storage places and the man pulls them away, one random pull at a time. Undoing the pulls stores
// every box again, so every level made here has a solution. The same room, counts and seed always
// give the same level, on every machine (the generator uses its own random numbers).
//
// Use:
//   const auto room = kelmo::makeRoom({22, 17, seed});           // or rows of your own
//   const auto level = kelmo::generateLevel(room, {10, seed, 200});
//   std::cout << kelmo::levelText(level);                         // the common text notation
//
// A room is rows of '#' (wall) and ' ' (floor); every other character is taken as floor. The
// outer rows and columns must be walls and the floor one connected area.

// std
#include <cstdint>
#include <string>
#include <vector>

namespace kelmo {

struct RoomOptions {
    int width = 22;  // columns, walls included: 5 .. 27
    int height = 17; // rows, walls included: 5 .. 27
    std::uint64_t seed = 1;
    int pillarPercent = 8; // share of the inner cells turned into pillars and short walls
};

// An open room with a wall around it and a few pillars and short walls inside; cells the man
// could not reach from the largest open area become walls. Throws std::invalid_argument for a
// size outside 5 .. 27.
std::vector<std::string> makeRoom(const RoomOptions& options);

struct GeneratorOptions {
    int boxes = 6;
    std::uint64_t seed = 1;
    int reversePulls = 200; // pulls played backwards from the solved position; more mix more
};

struct GeneratedLevel {
    std::vector<std::string> rows; // the notation: # wall, @ man, $ box, . storage, * and + on one
    int pulls = 0;                 // pulls actually played (fewer when the boxes got stuck)
    int boxesMoved = 0;            // boxes that ended off their storage places
};

// Throws std::invalid_argument when the room is not walled, its floor is not connected, or it
// has too little floor for the boxes and the man.
GeneratedLevel generateLevel(const std::vector<std::string>& room, const GeneratorOptions& options);

// The level's rows ended by "\n", trailing floor cut, ready for a level file.
std::string levelText(const GeneratedLevel& level);

} // namespace kelmo

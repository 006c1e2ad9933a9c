// SPDX-License-Identifier: MIT
#pragma once
// One worker of the solver's first stage: a best-first search over pushes that finds some
// solution fast. A position is the boxes plus the area the man can walk to (named by its first
// cell), so walks between pushes cost nothing to search. Positions with a box on a dead square,
// frozen boxes off their places, or no assignment of boxes to places are never kept; each
// position is ordered by weight × pushes (or steps) so far + weight × the assignment's bound.
//
// Two rules spare positions that cannot matter:
// - Tunnels: a box pushed along a one-wide corridor (walls on both sides of the man behind it, of
//   the box and of the cell ahead), on no storage place, is pushed on at once.
// - Corrals: when boxes shut the man out of a region whose boxes must still change (a box on its
//   rim off its place, or an empty place inside), and every push of those rim boxes he could ever
//   make first goes into the region and is within his reach now, some solution makes one of
//   those pushes before any other; only they are searched from that position.
// And one rule that adds a move, so that a solution is found sooner:
// - Goal rooms: a box pushed in through the door of a room of storage places, while the room
//   holds only its first places filled, may also go on at once to the next place of the room's
//   fill order (see goal_rooms.h). The push alone is searched as well: the rule spares nothing,
//   so a search that sees every position still proves that there is no solution.

// own
#include "solver/board.h"

// std
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace kelmo {

struct PushSearchSettings {
    int costWeight = 0;                   // 0: greedy, by the bound alone
    int boundWeight = 1;                  // 1 with costWeight 1 finds the fewest pushes (or steps)
    bool countSteps = false;              // cost in steps (walks and pushes) rather than pushes
    std::size_t maxPositions = 1'000'000; // memory bound: stop once this many are kept
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* stop = nullptr; // another worker or the caller has ended the work
    bool tunnels = true;   // a box pushed into a tunnel goes on to its end in one move
    bool corrals = true;   // only the pushes into a shut-off region, when it needs them first
    bool goalRooms = true; // a box pushed into a goal room may go on to its place in one move
};

enum class PushSearchEnd {
    Found,     // moves hold a solution
    Exhausted, // every position reachable without a deadlock was seen: there is no solution
    Stopped,   // deadline, stop flag or memory bound
};

struct PushSearchResult {
    PushSearchEnd end = PushSearchEnd::Stopped;
    std::string moves; // "lurd" walks, "LURD" pushes
    std::size_t positions = 0;
    std::size_t corralCuts = 0; // expansions limited to the pushes into a shut-off region
    std::size_t roomFills = 0;  // boxes taken on through a goal room to their places
};

PushSearchResult searchPushes(const Board& board, const PushSearchSettings& settings);

// Bytes a kept position takes, roughly, for a maze with this many boxes: for memory bounds.
std::size_t bytesPerPosition(int boxes);

} // namespace kelmo

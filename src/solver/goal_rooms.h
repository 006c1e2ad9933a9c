// SPDX-License-Identifier: MIT
#pragma once
// Goal rooms: parts of the maze that hold storage places and open onto the rest through a single
// door, one cell wide. Such a room is best filled in a fixed order, the places deepest in first,
// so that no box stored early stands in the way of a later one. The order is worked out once,
// backwards from the full room: a place is filled last when a box pushed in through the door can
// reach it with every other place of the room already filled, and the man can walk out again.
//
// While a room holds nothing but boxes on the first places of its order, a box pushed in through
// its door can be pushed on at once to the next place of the order: the pushes that take it there
// are known in advance and stay inside the room, whatever stands outside.

// own
#include "solver/board.h"
#include "solver/push_moves.h"

// std
#include <cstdint>
#include <vector>

namespace kelmo {

struct RoomFill {
    std::vector<Push> pushes; // from the box just inside the door to its place
    int place = 0;            // where the box comes to rest
    int man = 0;              // where the man stands after the last push
    int walks = 0;            // the man's steps between those pushes
};

class GoalRooms {
public:
    explicit GoalRooms(const Board& board);

    // The pushes that take a box just pushed from `from` onto `to` on to its room's next place,
    // or nullptr when `to` is no room's first cell inside its door, the room holds other boxes
    // than its filled places (`occupied` marks every box, the pushed one on `to`), or the room is
    // full.
    const RoomFill* fillAfter(int from, int to, const std::vector<std::uint8_t>& occupied) const;

    // Whether a push from `from` onto `to` goes in through a room's door.
    bool leadsIn(int from, int to) const;

    // Every fill, numbered from 0; fillAfter's answers are among them.
    const std::vector<RoomFill>& fills() const { return fills_; }
    int rooms() const { return static_cast<int>(rooms_.size()); }

private:
    struct Room {
        int door = 0, entrance = 0; // the door outside, the room's cell inside it
        std::vector<int> cells;     // the room's cells but the entrance
        std::vector<int> rank;      // per cell of `cells`: its place's rank in the order, or -1
        std::vector<int> fill;      // per count of places filled: index into fills_, or -1
    };

    bool addRoom(const Board& board, int door, const std::vector<int>& cells,
                 const std::vector<int>& places);

    std::vector<Room> rooms_;
    std::vector<RoomFill> fills_;
    std::vector<std::vector<int>> roomsAt_; // per cell: the rooms whose entrance it is
};

} // namespace kelmo

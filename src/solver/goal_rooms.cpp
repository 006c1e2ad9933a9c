// SPDX-License-Identifier: MIT
#include "solver/goal_rooms.h"

// std
#include <algorithm>
#include <array>

namespace kelmo {
namespace {

// Rooms larger than this are parts of the maze rather than rooms: working out their order would
// cost more than it saves.
constexpr int MostRoomCells = 64;
constexpr std::size_t MostFills = 255; // a search's node names its fill in one byte

// A room found behind a door, before its order is known.
struct Candidate {
    int door;
    std::vector<int> cells; // by their walking distance from the entrance, the entrance first
    std::vector<int> places;
};

// The cells reachable from `entrance` without passing `door`, when they are few and the cell
// behind the door (where the man stands to push a box in) is not among them.
bool roomBehind(const Board& board, int door, int entrance, int behind, std::vector<int>& cells,
                std::vector<std::uint8_t>& seen) {
    cells.assign(1, entrance);
    seen[entrance] = 1;
    seen[door] = 1;
    bool closed = true;
    for (std::size_t k = 0; k < cells.size() && closed; ++k)
        for (int step : board.steps()) {
            const int next = cells[k] + step;
            if (seen[next] || board.isWall(next)) continue;
            if (next == behind || static_cast<int>(cells.size()) >= MostRoomCells) {
                closed = false;
                break;
            }
            seen[next] = 1;
            cells.push_back(next);
        }
    for (int c : cells)
        seen[c] = 0;
    seen[door] = 0;
    return closed;
}

// The shortest pushes of a box from the room's entrance to `place` with boxes on `blocked`, the
// man starting at the door and walking within the room and the door; afterwards he must be able
// to walk out through the door. Found by a search over the box's cell and the man's side of it.
class RoomPaths {
public:
    RoomPaths(const Board& board, int door, const std::vector<int>& cells)
        : board_(board), door_(door), entrance_(cells.front()), inside_(board.cellCount(), 0),
          walk_(board.cellCount()) {
        for (int c : cells)
            inside_[c] = 1;
    }

    bool find(int place, const std::vector<std::uint8_t>& blocked, RoomFill& fill) {
        const auto steps = board_.steps();
        const int in = directionOf(entrance_ - door_);
        states_.assign(1, {entrance_, in, -1, 0});
        std::vector<std::uint8_t> seen(std::size_t(board_.cellCount()) * 4, 0);
        seen[std::size_t(entrance_) * 4 + in] = 1;
        for (std::size_t k = 0; k < states_.size(); ++k) {
            const State s = states_[k];
            const int man = s.box - steps[s.side];
            walkFrom(man, s.box, blocked);
            if (s.box == place) {
                if (walk_[door_] < 0) continue; // the man would be shut in
                take(k, fill);
                return true;
            }
            for (int d = 0; d < 4; ++d) {
                const int behind = s.box - steps[d], to = s.box + steps[d];
                if (walk_[behind] < 0 || !inside_[to] || blocked[to]) continue;
                std::uint8_t& known = seen[std::size_t(to) * 4 + d];
                if (known) continue;
                known = 1;
                states_.push_back({to, d, static_cast<int>(k), walk_[behind]});
            }
        }
        return false;
    }

private:
    struct State {
        int box, side; // the man stands at box - steps[side]
        int parent;    // index into states_, -1 for the start
        int walk;      // his steps before the push that led here
    };

    int directionOf(int offset) const {
        const auto steps = board_.steps();
        return static_cast<int>(std::find(steps.begin(), steps.end(), offset) - steps.begin());
    }

    // The man walks within the room and its door, around the box and the boxes on `blocked`.
    void walkFrom(int man, int box, const std::vector<std::uint8_t>& blocked) {
        walk_.from(man, board_.steps(), [&](int cell) {
            return cell != box && !blocked[cell] && (inside_[cell] || cell == door_);
        });
    }

    void take(std::size_t last, RoomFill& fill) {
        const auto steps = board_.steps();
        const State& end = states_[last];
        fill.place = end.box;
        fill.man = end.box - steps[end.side];
        fill.pushes.clear();
        fill.walks = 0;
        for (int k = static_cast<int>(last); states_[k].parent >= 0; k = states_[k].parent) {
            const State& s = states_[k];
            fill.pushes.push_back({s.box - steps[s.side], static_cast<std::uint8_t>(s.side)});
            fill.walks += s.walk;
        }
        std::reverse(fill.pushes.begin(), fill.pushes.end());
    }

    const Board& board_;
    int door_, entrance_;
    std::vector<std::uint8_t> inside_;
    ManWalk walk_;
    std::vector<State> states_;
};

} // namespace

GoalRooms::GoalRooms(const Board& board) : roomsAt_(board.cellCount()) {
    const auto steps = board.steps();
    std::vector<Candidate> found;
    std::vector<std::uint8_t> seen(board.cellCount(), 0);
    std::vector<int> cells;
    for (int door = 0; door < board.cellCount(); ++door) {
        if (board.isWall(door)) continue;
        for (int step : steps) {
            const int entrance = door + step, behind = door - step;
            if (board.isWall(entrance) || board.isWall(behind) ||
                !roomBehind(board, door, entrance, behind, cells, seen))
                continue;
            // The door must lead in by this one cell only.
            const bool oneWayIn = std::none_of(steps.begin(), steps.end(), [&](int s) {
                return door + s != entrance &&
                       std::find(cells.begin(), cells.end(), door + s) != cells.end();
            });
            Candidate room{door, cells, {}};
            for (int c : cells)
                if (board.isGoal(c)) room.places.push_back(c);
            if (oneWayIn && !room.places.empty()) found.push_back(std::move(room));
        }
    }
    // Of the rooms around the same places (a room and the corridor that leads to it), the largest
    // fills them from farthest out.
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.cells.size() > b.cells.size();
    });
    std::vector<std::vector<int>> kept;
    for (Candidate& room : found) {
        std::vector<int> places = room.places;
        std::sort(places.begin(), places.end());
        if (std::find(kept.begin(), kept.end(), places) != kept.end()) continue;
        if (addRoom(board, room.door, room.cells, room.places)) kept.push_back(places);
    }
}

// Works the order out backwards from the full room: the place filled last is one a box can still
// be pushed to with every other place filled; with fewer boxes in the way no other place gets
// harder to fill, so taking any such place never spoils the rest. Places near the door are tried
// first, as they are the likely last ones.
bool GoalRooms::addRoom(const Board& board, int door, const std::vector<int>& cells,
                        const std::vector<int>& places) {
    RoomPaths paths(board, door, cells);
    std::vector<std::uint8_t> blocked(board.cellCount(), 0);
    for (int p : places)
        blocked[p] = 1;
    std::vector<int> left = places; // ordered by their distance from the entrance
    std::vector<int> order;
    std::vector<RoomFill> fills;
    while (!left.empty()) {
        bool taken = false;
        for (std::size_t k = 0; k < left.size() && !taken; ++k) {
            const int place = left[k];
            blocked[place] = 0;
            RoomFill fill;
            taken = paths.find(place, blocked, fill);
            if (!taken) {
                blocked[place] = 1;
                continue;
            }
            order.push_back(place);
            fills.push_back(std::move(fill));
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
        }
        if (!taken) return false; // no fixed order fills this room
    }
    std::reverse(order.begin(), order.end());
    std::reverse(fills.begin(), fills.end());

    Room kept{door, cells.front(), {}, {}, {}};
    for (std::size_t k = 1; k < cells.size(); ++k) {
        const int cell = cells[k];
        kept.cells.push_back(cell);
        const auto at = std::find(order.begin(), order.end(), cell);
        kept.rank.push_back(at == order.end() ? -1 : static_cast<int>(at - order.begin()));
    }
    for (RoomFill& fill : fills) {
        if (fill.pushes.empty() || fills_.size() >= MostFills) {
            kept.fill.push_back(-1); // a place on the entrance itself: the push in is enough
            continue;
        }
        kept.fill.push_back(static_cast<int>(fills_.size()));
        fills_.push_back(std::move(fill));
    }
    roomsAt_[cells.front()].push_back(static_cast<int>(rooms_.size()));
    rooms_.push_back(std::move(kept));
    return true;
}

bool GoalRooms::leadsIn(int from, int to) const {
    return std::any_of(roomsAt_[to].begin(), roomsAt_[to].end(),
                       [&](int r) { return rooms_[r].door == from; });
}

const RoomFill* GoalRooms::fillAfter(int from, int to,
                                     const std::vector<std::uint8_t>& occupied) const {
    for (int r : roomsAt_[to]) {
        const Room& room = rooms_[r];
        if (room.door != from) continue;
        int filled = 0, highest = -1;
        bool tidy = true;
        for (std::size_t k = 0; k < room.cells.size() && tidy; ++k) {
            if (!occupied[room.cells[k]]) continue;
            tidy = room.rank[k] >= 0;
            ++filled;
            highest = std::max(highest, room.rank[k]);
        }
        // Distinct ranks all below the count of boxes: exactly the first places of the order.
        if (!tidy || highest >= filled || filled >= static_cast<int>(room.fill.size())) continue;
        const int fill = room.fill[filled];
        if (fill >= 0) return &fills_[fill];
    }
    return nullptr;
}

} // namespace kelmo

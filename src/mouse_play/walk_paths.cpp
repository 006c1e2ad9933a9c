// SPDX-License-Identifier: MIT
#include "mouse_play/walk_paths.h"

// own
#include "core/direction_keys.h"

// std
#include <algorithm>
#include <array>
#include <deque>

namespace kelmo {
namespace {

constexpr int Span = CellGrid::Span;
constexpr int Cells = Span * Span;
constexpr int NoParent = -1;

// The four arrow keys, the first four rows of the key table.
constexpr const DirectionKey& arrow(int direction) {
    return DirectionKeys[static_cast<std::size_t>(direction)];
}

int indexOf(BoardCell cell) {
    return (cell.column - CellGrid::Lowest) * Span + (cell.row - CellGrid::Lowest);
}
BoardCell neighbour(BoardCell cell, int direction) {
    return {cell.column + arrow(direction).dx, cell.row + arrow(direction).dy};
}

// The maze with the man and one box lifted off: what the man may cross and the box may enter.
class Ground {
public:
    Ground(const CellGrid& grid, BoardCell man, std::optional<BoardCell> box) : grid_(grid) {
        lift(man, ManWeight);
        if (box) lift(*box, BoxWeight);
    }
    bool open(BoardCell cell) const {
        return isOpenGround(grid_.valueOr(cell.column, cell.row, CellCode::Wall));
    }

private:
    void lift(BoardCell cell, std::int32_t weight) {
        if (CellGrid::contains(cell.column, cell.row)) grid_(cell.column, cell.row) -= weight;
    }
    CellGrid grid_;
};

// Breadth-first walks from one cell, with the box standing at `box` as an obstacle.
struct Walks {
    std::array<int, Cells> cameBy; // direction of the last step into the cell; NoParent unreached

    Walks(const Ground& ground, BoardCell from, std::optional<BoardCell> box) {
        cameBy.fill(NoParent);
        std::deque<BoardCell> queue{from};
        cameBy[indexOf(from)] = 4; // the start: reached without a step
        while (!queue.empty()) {
            const BoardCell cell = queue.front();
            queue.pop_front();
            for (int direction = 0; direction < 4; ++direction) {
                const BoardCell next = neighbour(cell, direction);
                if (!CellGrid::contains(next.column, next.row)) continue;
                if (cameBy[indexOf(next)] != NoParent || !ground.open(next)) continue;
                if (box && next == *box) continue;
                cameBy[indexOf(next)] = direction;
                queue.push_back(next);
            }
        }
    }
    bool reaches(BoardCell cell) const {
        return CellGrid::contains(cell.column, cell.row) && cameBy[indexOf(cell)] != NoParent;
    }
    // The keys of the walk to a reached cell, appended to `keys`.
    void appendTo(BoardCell to, std::vector<std::uint16_t>& keys) const {
        std::vector<std::uint16_t> back;
        for (BoardCell cell = to; cameBy[indexOf(cell)] != 4;) {
            const int direction = cameBy[indexOf(cell)];
            back.push_back(arrow(direction).code);
            cell = neighbour(cell, (direction + 2) % 4);
        }
        keys.insert(keys.end(), back.rbegin(), back.rend());
    }
};

bool holdsManAt(const CellGrid& grid, BoardCell cell) {
    return holdsMan(grid.valueOr(cell.column, cell.row, CellCode::Wall));
}

} // namespace

std::optional<std::vector<std::uint16_t>> walkKeys(const CellGrid& grid, BoardCell man,
                                                   BoardCell to) {
    if (!holdsManAt(grid, man)) return std::nullopt;
    const Ground ground(grid, man, std::nullopt);
    const Walks walks(ground, man, std::nullopt);
    if (!walks.reaches(to)) return std::nullopt;
    std::vector<std::uint16_t> keys;
    walks.appendTo(to, keys);
    return keys;
}

std::optional<std::vector<std::uint16_t>> pushKeys(const CellGrid& grid, BoardCell man,
                                                   BoardCell box, BoardCell to) {
    if (!holdsManAt(grid, man)) return std::nullopt;
    if (!holdsBox(grid.valueOr(box.column, box.row, CellCode::Wall))) return std::nullopt;
    const Ground ground(grid, man, box);
    if (box == to) return std::vector<std::uint16_t>{};
    if (!ground.open(to)) return std::nullopt;

    // A state is the box's cell and the side the man stands on after pushing it there; the
    // search runs by pushes, so the first time the box reaches `to` uses the fewest.
    struct State {
        BoardCell box, man;
        int parent;                      // index into `states`, NoParent for the start
        std::vector<std::uint16_t> keys; // the walk and the push that led here
    };
    std::vector<State> states{{box, man, NoParent, {}}};
    std::vector<bool> seen(static_cast<std::size_t>(Cells) * 4, false);
    for (std::size_t next = 0; next < states.size(); ++next) {
        const BoardCell at = states[next].box;
        const Walks walks(ground, states[next].man, at);
        for (int direction = 0; direction < 4; ++direction) {
            const BoardCell behind = neighbour(at, (direction + 2) % 4);
            const BoardCell ahead = neighbour(at, direction);
            if (!walks.reaches(behind) || !ground.open(ahead)) continue;
            const std::size_t key = static_cast<std::size_t>(indexOf(ahead)) * 4 + direction;
            if (seen[key]) continue;
            seen[key] = true;
            State pushed{ahead, at, static_cast<int>(next), {}};
            walks.appendTo(behind, pushed.keys);
            pushed.keys.push_back(arrow(direction).code);
            states.push_back(std::move(pushed));
            if (ahead == to) {
                std::vector<std::uint16_t> keys;
                for (int s = static_cast<int>(states.size()) - 1; s != NoParent;
                     s = states[static_cast<std::size_t>(s)].parent)
                    keys.insert(keys.begin(), states[static_cast<std::size_t>(s)].keys.begin(),
                                states[static_cast<std::size_t>(s)].keys.end());
                return keys;
            }
        }
    }
    return std::nullopt;
}

} // namespace kelmo

// SPDX-License-Identifier: MIT
#include "mouse_play/walk_paths.h"

// own
#include "core/direction_keys.h"
#include "core/man_walk.h"

// std
#include <array>

namespace kelmo {
namespace {

constexpr int NoParent = -1;

// The grid's storage with a closed border of one cell round it, so that the man's walk never
// steps outside; cells are numbered column by column, as the grid stores them.
constexpr int Side = CellGrid::Span + 2;
constexpr int Cells = Side * Side;
constexpr ManWalk::Offsets Offsets{-Side, -1, +Side, +1}; // left, up, right, down

// The four arrow keys, the first four rows of the key table.
constexpr const DirectionKey& arrow(int direction) {
    return DirectionKeys[static_cast<std::size_t>(direction)];
}

int indexOf(BoardCell cell) {
    return (cell.column - CellGrid::Lowest + 1) * Side + (cell.row - CellGrid::Lowest + 1);
}
BoardCell neighbour(BoardCell cell, int direction) {
    return {cell.column + arrow(direction).dx, cell.row + arrow(direction).dy};
}

// The maze with the man and one box lifted off: what the man may cross and the box may enter.
class Ground {
public:
    Ground(const CellGrid& grid, BoardCell man, std::optional<BoardCell> box) {
        CellGrid lifted = grid;
        lift(lifted, man, ManWeight);
        if (box) lift(lifted, *box, BoxWeight);
        for (int column = CellGrid::Lowest; column <= CellGrid::Highest; ++column)
            for (int row = CellGrid::Lowest; row <= CellGrid::Highest; ++row)
                open_[static_cast<std::size_t>(indexOf({column, row}))] =
                    isOpenGround(lifted(column, row));
    }
    bool open(BoardCell cell) const {
        return CellGrid::contains(cell.column, cell.row) && open(indexOf(cell));
    }
    bool open(int index) const { return open_[static_cast<std::size_t>(index)]; }

private:
    static void lift(CellGrid& grid, BoardCell cell, std::int32_t weight) {
        if (CellGrid::contains(cell.column, cell.row)) grid(cell.column, cell.row) -= weight;
    }
    std::array<bool, Cells> open_{}; // the border stays closed
};

// The man's walks from one cell, with the box standing at `box` as an obstacle.
class Walks {
public:
    Walks() : walk_(Cells) {}

    void from(const Ground& ground, BoardCell man, std::optional<BoardCell> box) {
        const int boxAt = box ? indexOf(*box) : NoParent;
        walk_.from(indexOf(man), Offsets,
                   [&](int cell) { return cell != boxAt && ground.open(cell); });
    }
    bool reaches(BoardCell cell) const {
        return CellGrid::contains(cell.column, cell.row) && walk_.reaches(indexOf(cell));
    }
    // The keys of the walk to a reached cell, appended to `keys`.
    void appendTo(BoardCell to, std::vector<std::uint16_t>& keys) const {
        directions_.clear();
        walk_.appendWayTo(indexOf(to), directions_);
        for (int direction : directions_)
            keys.push_back(arrow(direction).code);
    }

private:
    ManWalk walk_;
    mutable std::vector<int> directions_;
};

bool holdsManAt(const CellGrid& grid, BoardCell cell) {
    return holdsMan(grid.valueOr(cell.column, cell.row, CellCode::Wall));
}

} // namespace

std::optional<std::vector<std::uint16_t>> walkKeys(const CellGrid& grid, BoardCell man,
                                                   BoardCell to) {
    if (!holdsManAt(grid, man)) return std::nullopt;
    const Ground ground(grid, man, std::nullopt);
    Walks walks;
    walks.from(ground, man, std::nullopt);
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
    Walks walks;
    for (std::size_t next = 0; next < states.size(); ++next) {
        const BoardCell at = states[next].box;
        walks.from(ground, states[next].man, at);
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

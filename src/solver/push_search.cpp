// SPDX-License-Identifier: MIT
#include "solver/push_search.h"

// own
#include "solver/box_matching.h"
#include "solver/bucket_queue.h"
#include "solver/deadlocks.h"
#include "solver/goal_rooms.h"
#include "solver/position_table.h"
#include "solver/push_moves.h"

// std
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace kelmo {
namespace {

using Cell = std::uint16_t;
constexpr std::uint32_t NoParent = std::numeric_limits<std::uint32_t>::max();

struct Node {
    std::uint32_t parent = NoParent;
    std::uint32_t cost = 0; // pushes or steps from the start
    Cell area = 0;          // first cell of the man's walking area: the position's key
    Cell man = 0;           // where the man stands: the pushed box's cell before the last push
    std::uint8_t direction = 0;
    std::uint8_t run = 1;  // pushes in that direction that led here: more than one in a tunnel
    std::uint8_t fill = 0; // 1 + the room fill that took the box on after them, or 0
    bool closed = false;
};

class Worker {
public:
    Worker(const Board& board, const PushSearchSettings& settings)
        : board_(board), settings_(settings), matching_(board),
          deadlocks_(board, liveCells(board, matching_)),
          boxCount_(static_cast<int>(board.boxes().size())), table_(1u << 12),
          occupied_(board.cellCount(), 0), walk_(board.cellCount()), child_(boxCount_),
          parentBoxes_(boxCount_), corral_(board.cellCount(), -1), rim_(board.cellCount(), 0),
          pushable_(boxCount_, 0xF) {
        if (settings.goalRooms) rooms_.emplace(board);
    }

    PushSearchResult run();

    const Cell* boxesOf(std::uint32_t node) const {
        return boxes_.data() + std::size_t(node) * boxCount_;
    }
    std::uint64_t hashOf(std::uint32_t node) const {
        return positionHash(boxesOf(node), boxCount_, nodes_[node].area);
    }

private:
    static std::vector<std::uint8_t> liveCells(const Board& board, const BoxMatching& m) {
        std::vector<std::uint8_t> live(board.cellCount(), 0);
        for (int c = 0; c < board.cellCount(); ++c)
            live[c] = m.isLive(c);
        return live;
    }
    bool add(std::uint32_t parent, Cell man, std::uint32_t cost, int bound, std::uint8_t direction,
             std::uint8_t run, std::uint8_t fill = 0);
    bool addRoomFill(std::uint32_t node, int index, int pushedFrom, int to, std::uint32_t cost,
                     std::uint8_t direction, std::uint8_t run);
    void placeChild(int index, int to);
    void pushOpen(std::uint32_t node, int bound);
    bool expand(std::uint32_t node); // true when a child stores every box
    int tunnelEnd(int to, int direction) const;
    bool limitToCorral(const std::vector<int>& walk);
    bool stopped() const;
    std::string replay(std::uint32_t goal);

    const Board& board_;
    const PushSearchSettings& settings_;
    BoxMatching matching_;
    Deadlocks deadlocks_;
    std::optional<GoalRooms> rooms_;
    int boxCount_;

    std::vector<Node> nodes_;
    std::vector<Cell> boxes_;
    PositionTable table_;                                       // by the boxes and the man's area
    BucketQueue<std::pair<std::uint32_t, std::uint32_t>> open_; // node, cost by f
    std::uint32_t solved_ = NoParent;

    std::vector<std::uint8_t> occupied_;
    ManWalk walk_;
    std::vector<int> expandedWalk_; // the walk in the node being expanded
    std::vector<Cell> child_, parentBoxes_;
    // Scratch of the corral test: each region's number per cell, the rim boxes of the region
    // being tested, and per box the directions worth pushing it (bit d for direction d).
    std::vector<int> corral_, corralCells_;
    std::vector<std::uint8_t> rim_, pushable_;
    std::size_t corralCuts_ = 0, roomFills_ = 0;
};

void Worker::pushOpen(std::uint32_t node, int bound) {
    const std::size_t f = std::size_t(settings_.costWeight) * nodes_[node].cost +
                          std::size_t(settings_.boundWeight) * bound;
    open_.push(f, {node, nodes_[node].cost});
}

// `child_` holds the boxes; `occupied_` marks them and `walk_` is the man's walk from `man`.
bool Worker::add(std::uint32_t parent, Cell man, std::uint32_t cost, int bound,
                 std::uint8_t direction, std::uint8_t run, std::uint8_t fill) {
    const auto area = static_cast<Cell>(walkAround(walk_, board_, occupied_, man));
    std::uint32_t* slot =
        table_.slotFor(positionHash(child_.data(), boxCount_, area), [&](std::uint32_t node) {
            return nodes_[node].area == area &&
                   std::equal(child_.begin(), child_.end(), boxesOf(node));
        });
    if (*slot != 0) {
        Node& known = nodes_[*slot - 1];
        if (known.closed || known.cost <= cost) return false;
        known.cost = cost, known.parent = parent, known.man = man, known.direction = direction;
        known.run = run, known.fill = fill;
        pushOpen(*slot - 1, bound);
        return false;
    }
    const auto node = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back({parent, cost, area, man, direction, run, fill, false});
    boxes_.insert(boxes_.end(), child_.begin(), child_.end());
    *slot = node + 1;
    if (table_.full(nodes_.size())) table_.grow([this](std::uint32_t n) { return hashOf(n); });
    if (bound == 0) {
        solved_ = node; // the bound is 0 only with every box on a place
        return true;
    }
    pushOpen(node, bound);
    return false;
}

bool Worker::expand(std::uint32_t node) {
    const Node here = nodes_[node];
    std::copy(boxesOf(node), boxesOf(node) + boxCount_, parentBoxes_.begin());
    for (Cell b : parentBoxes_)
        occupied_[b] = 1;
    walkAround(walk_, board_, occupied_, here.man);
    // The children's own walks overwrite walk_; the copy reuses its storage, node after node.
    expandedWalk_.assign(walk_.steps().begin(), walk_.steps().end());
    const std::vector<int>& walk = expandedWalk_;
    const auto steps = board_.steps();
    std::fill(pushable_.begin(), pushable_.end(), 0xF);
    if (settings_.corrals && limitToCorral(walk)) ++corralCuts_;
    matching_.prepare(parentBoxes_.data(), boxCount_);
    bool solved = false;
    for (int i = 0; i < boxCount_ && !solved; ++i) {
        const int box = parentBoxes_[i];
        for (std::uint8_t d = 0; d < 4 && !solved; ++d) {
            const int from = box - steps[d];
            int to = box + steps[d];
            if (!(pushable_[i] >> d & 1) || walk[from] < 0 || board_.isWall(to) || occupied_[to] ||
                deadlocks_.isDeadSquare(to))
                continue;
            occupied_[box] = 0;
            const int end = settings_.tunnels ? tunnelEnd(to, d) : to;
            const auto run = static_cast<std::uint8_t>(1 + (end - to) / steps[d]);
            to = end;
            occupied_[to] = 1;
            const int bound = deadlocks_.freezesOffGoal(to, occupied_)
                                  ? BoxMatching::Unmatchable
                                  : matching_.boundAfterMove(i, to);
            const std::uint32_t cost =
                here.cost + (settings_.countSteps ? std::uint32_t(walk[from]) + run : run);
            if (bound != BoxMatching::Unmatchable) {
                placeChild(i, to);
                solved = add(node, static_cast<Cell>(to - steps[d]), cost, bound, d, run);
            }
            if (rooms_ && !solved) solved = addRoomFill(node, i, to - steps[d], to, cost, d, run);
            occupied_[to] = 0;
            occupied_[box] = 1;
        }
    }
    for (Cell b : parentBoxes_)
        occupied_[b] = 0;
    return solved;
}

// child_ becomes the parent's boxes with box `index` moved to `to`, kept in ascending order.
void Worker::placeChild(int index, int to) {
    moveBoxInOrder(parentBoxes_.data(), boxCount_, index, static_cast<Cell>(to), child_.data());
}

// A box pushed through a goal room's door, while the room holds only its first places filled,
// may go on at once to the next place of the room's order: that child is added beside the one
// of the push alone, which stays, so that a search that sees every position still proves a maze
// unsolvable. The searches mostly reach for it first, its bound being lower.
bool Worker::addRoomFill(std::uint32_t node, int index, int pushedFrom, int to, std::uint32_t cost,
                         std::uint8_t direction, std::uint8_t run) {
    const RoomFill* fill = rooms_->fillAfter(pushedFrom, to, occupied_);
    if (!fill) return false;
    occupied_[to] = 0;
    occupied_[fill->place] = 1;
    const int bound = deadlocks_.freezesOffGoal(fill->place, occupied_)
                          ? BoxMatching::Unmatchable
                          : matching_.boundAfterMove(index, fill->place);
    bool solved = false;
    if (bound != BoxMatching::Unmatchable) {
        placeChild(index, fill->place);
        const auto pushes = static_cast<std::uint32_t>(fill->pushes.size());
        cost += settings_.countSteps ? pushes + std::uint32_t(fill->walks) : pushes;
        const auto number = static_cast<std::uint8_t>(1 + (fill - rooms_->fills().data()));
        ++roomFills_;
        solved = add(node, static_cast<Cell>(fill->man), cost, bound, direction, run, number);
    }
    occupied_[fill->place] = 0;
    occupied_[to] = 1;
    return solved;
}

// Where a box just pushed onto `to` in `direction` comes to rest when pushed on through a tunnel:
// while the man behind it, the box and the cell ahead all have walls on both sides, and the box
// stands on no storage place, any solution may as well push it on at once: nothing can pass it,
// and whatever the man could do with it later (even push it back) he can do from one cell on.
// It stops at a wall, a box or a dead square ahead, inside a goal room's door (where that rule
// may take the box on), and well short of 255 pushes.
int Worker::tunnelEnd(int to, int direction) const {
    const auto steps = board_.steps();
    const int ahead = steps[direction], side = steps[(direction + 1) % 4];
    const auto walled = [&](int c) { return board_.isWall(c - side) && board_.isWall(c + side); };
    for (int run = 1; run < 255; ++run) {
        const int next = to + ahead;
        if (board_.isGoal(to) || (rooms_ && rooms_->leadsIn(to - ahead, to)) ||
            !walled(to - ahead) || !walled(to) || !walled(next) || board_.isWall(next) ||
            occupied_[next] || deadlocks_.isDeadSquare(next))
            break;
        to = next;
    }
    return to;
}

// Finds a region the man cannot enter (a corral) that limits the pushes worth searching, and
// marks them in pushable_. The region's rim boxes (those next to it) must still change: one off
// its place, or an empty place inside. If no push of a rim box out of the region can ever come
// first (a wall or a rim box in the way, the man would have to stand inside, or it would land on
// a dead square) and the man can reach every push into it now, then the first rim push of any
// solution is one of those, and it may be made before whatever came earlier: pushes of other boxes
// never touch the region or its rim. Among such corrals the one with the fewest pushes is taken.
bool Worker::limitToCorral(const std::vector<int>& walk) {
    const auto steps = board_.steps();
    const int cells = board_.cellCount();
    std::fill(corral_.begin(), corral_.end(), -1);
    int best = -1, bestPushes = 0;
    std::vector<std::uint8_t> bestPushable;
    int regions = 0;
    for (int start = 0; start < cells; ++start) {
        if (corral_[start] >= 0 || board_.isWall(start) || occupied_[start] || walk[start] >= 0)
            continue;
        const int region = regions++;
        corralCells_.assign(1, start);
        corral_[start] = region;
        for (std::size_t k = 0; k < corralCells_.size(); ++k)
            for (int step : steps) {
                const int next = corralCells_[k] + step;
                if (corral_[next] >= 0 || board_.isWall(next) || occupied_[next]) continue;
                corral_[next] = region;
                corralCells_.push_back(next);
            }
        bool unfinished = false;
        for (int c : corralCells_) {
            unfinished = unfinished || board_.isGoal(c);
            for (int step : steps)
                rim_[c + step] = occupied_[c + step];
        }
        std::vector<std::uint8_t> pushes(boxCount_, 0);
        int count = 0;
        bool limits = true;
        for (int i = 0; i < boxCount_ && limits; ++i) {
            const int box = parentBoxes_[i];
            if (!rim_[box]) continue;
            unfinished = unfinished || !board_.isGoal(box);
            for (int d = 0; d < 4 && limits; ++d) {
                const int from = box - steps[d], to = box + steps[d];
                const bool blocked = board_.isWall(from) || board_.isWall(to) ||
                                     corral_[from] == region || rim_[from];
                if (corral_[to] == region) {
                    if (blocked) continue;
                    limits = walk[from] >= 0;
                    if (limits && !deadlocks_.isDeadSquare(to)) pushes[i] |= 1 << d, ++count;
                } else {
                    limits = blocked || rim_[to] || deadlocks_.isDeadSquare(to);
                }
            }
        }
        for (int c : corralCells_)
            for (int step : steps)
                rim_[c + step] = 0;
        if (limits && unfinished && (best < 0 || count < bestPushes)) {
            best = region, bestPushes = count;
            bestPushable = std::move(pushes);
        }
    }
    if (best < 0) return false;
    pushable_ = std::move(bestPushable);
    return true;
}

bool Worker::stopped() const {
    return (settings_.stop && settings_.stop->load(std::memory_order_relaxed)) ||
           std::chrono::steady_clock::now() >= settings_.deadline ||
           nodes_.size() >= settings_.maxPositions;
}

// The pushes of the chain that leads to `goal`, with the man's walks between them.
std::string Worker::replay(std::uint32_t goal) {
    std::vector<Push> pushes;
    const auto steps = board_.steps();
    for (std::uint32_t n = goal; nodes_[n].parent != NoParent; n = nodes_[n].parent) {
        const Node& node = nodes_[n];
        int last = node.man; // the pushed box's cell before the last push of the run
        if (node.fill) {
            const std::vector<Push>& fill = rooms_->fills()[node.fill - 1].pushes;
            pushes.insert(pushes.end(), fill.rbegin(), fill.rend());
            last = fill.front().box - steps[node.direction];
        }
        for (int k = 0; k < node.run; ++k) // the last push of a run first
            pushes.push_back({last - k * steps[node.direction], node.direction});
    }
    std::reverse(pushes.begin(), pushes.end());
    return movesOf(board_, pushes);
}

PushSearchResult Worker::run() {
    PushSearchResult result;
    std::copy(board_.boxes().begin(), board_.boxes().end(), child_.begin());
    for (int b : board_.boxes())
        occupied_[b] = 1;
    const int bound = matching_.lowerBound(child_.data(), boxCount_);
    bool frozen = false;
    for (int b : board_.boxes())
        frozen = frozen || deadlocks_.freezesOffGoal(b, occupied_);
    if (bound == BoxMatching::Unmatchable || frozen) {
        result.end = PushSearchEnd::Exhausted;
        return result;
    }
    nodes_.reserve(std::min<std::size_t>(settings_.maxPositions, 1u << 16));
    table_.grow([this](std::uint32_t n) { return hashOf(n); });
    bool solved = add(NoParent, static_cast<Cell>(board_.man()), 0, bound, 0, 0);
    for (int b : board_.boxes())
        occupied_[b] = 0;
    std::pair<std::uint32_t, std::uint32_t> entry;
    while (!solved) {
        if (stopped()) {
            result.positions = nodes_.size();
            result.corralCuts = corralCuts_;
            result.roomFills = roomFills_;
            return result;
        }
        if (!open_.pop(entry)) {
            result.end = PushSearchEnd::Exhausted;
            result.positions = nodes_.size();
            result.corralCuts = corralCuts_;
            result.roomFills = roomFills_;
            return result;
        }
        const auto [node, cost] = entry;
        if (nodes_[node].closed || nodes_[node].cost != cost) continue;
        nodes_[node].closed = true;
        solved = expand(node);
    }
    result.end = PushSearchEnd::Found;
    result.moves = replay(solved_);
    result.positions = nodes_.size();
    result.corralCuts = corralCuts_;
    result.roomFills = roomFills_;
    return result;
}

} // namespace

PushSearchResult searchPushes(const Board& board, const PushSearchSettings& settings) {
    return Worker(board, settings).run();
}

std::size_t bytesPerPosition(int boxes) {
    // The node, its boxes, two table slots at half load, an open entry and growth slack.
    return (sizeof(Node) + sizeof(Cell) * std::size_t(boxes)) * 2 + 2 * 4 + 8;
}

} // namespace kelmo

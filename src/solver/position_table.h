// SPDX-License-Identifier: MIT
#pragma once
// The positions a search has seen, found again by their boxes and one more cell (the man's cell,
// or the first cell of his walking area): an open-addressing table of node numbers, probed
// linearly from the position's hash and kept at most half full.

// own
#include "solver/push_moves.h"

// std
#include <cstdint>
#include <cstring>
#include <vector>

namespace kelmo {

class PositionTable {
public:
    using Cell = std::uint16_t;

    // `firstSize` (a power of two) is the number of slots the first growth makes.
    PositionTable(int boxCount, std::size_t firstSize)
        : boxCount_(boxCount), firstSize_(firstSize) {}

    // The slot of the position with `boxes` (ascending) and `key`: it holds the node's number + 1
    // when a node has that position, or 0 where a new node for it belongs. The search's
    // `keyOf(node)` and `boxesOf(node)` read the nodes already stored.
    template <class Search>
    std::uint32_t* slotFor(const Cell* boxes, Cell key, const Search& nodes) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = positionHash(boxes, boxCount_, key) & mask;; i = (i + 1) & mask) {
            std::uint32_t& slot = slots_[i];
            if (slot == 0) return &slot;
            const std::uint32_t node = slot - 1;
            if (nodes.keyOf(node) == key && sameBoxes(nodes.boxesOf(node), boxes)) return &slot;
        }
    }

    bool full(std::size_t nodes) const { return nodes * 2 > slots_.size(); }

    // Doubles the slots (the first time: makes `firstSize`) and puts nodes 0 .. count-1 back.
    template <class Search> void grow(std::size_t count, const Search& nodes) {
        std::vector<std::uint32_t> bigger(slots_.empty() ? firstSize_ : slots_.size() * 2, 0);
        slots_.swap(bigger);
        for (std::uint32_t node = 0; node < count; ++node)
            *slotFor(nodes.boxesOf(node), nodes.keyOf(node), nodes) = node + 1;
    }

private:
    bool sameBoxes(const Cell* a, const Cell* b) const {
        return boxCount_ == 0 || std::memcmp(a, b, sizeof(Cell) * boxCount_) == 0;
    }

    int boxCount_;
    std::size_t firstSize_;
    std::vector<std::uint32_t> slots_; // node + 1, or 0 for a free slot
};

} // namespace kelmo

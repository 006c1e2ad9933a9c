// SPDX-License-Identifier: MIT
#pragma once
// The positions a search has seen, found again by their hash and the search's own test of
// sameness: an open-addressing table of node numbers, probed linearly from the position's hash
// and kept at most half full. The table holds only the numbers (4 bytes a slot); the positions
// themselves stay with the search, in whatever compact form it keeps them.

// std
#include <cstdint>
#include <vector>

namespace kelmo {

class PositionTable {
public:
    // `firstSize` (a power of two) is the number of slots the first growth makes.
    explicit PositionTable(std::size_t firstSize) : firstSize_(firstSize) {}

    // The slot of the position with this hash for which `isSame(node)` holds: it holds the node's
    // number + 1 when a node has that position, or 0 where a new node for it belongs.
    template <class IsSame> std::uint32_t* slotFor(std::uint64_t hash, const IsSame& isSame) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            std::uint32_t& slot = slots_[i];
            if (slot == 0 || isSame(slot - 1)) return &slot;
        }
    }

    // For a table that holds several nodes under one hash: calls `stop(node)` on each node in the
    // probe sequence of the hash; returns the free slot that ends it, or nullptr once `stop` holds.
    template <class Stop> std::uint32_t* freeSlotFor(std::uint64_t hash, const Stop& stop) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            std::uint32_t& slot = slots_[i];
            if (slot == 0) return &slot;
            if (stop(slot - 1)) return nullptr;
        }
    }

    // Asks for the first slot of the hash to be fetched while the search still weighs the
    // position: the table is far larger than the caches.
    void prefetch(std::uint64_t hash) const {
        __builtin_prefetch(slots_.data() + (hash & (slots_.size() - 1)));
    }

    bool full(std::size_t nodes) const { return nodes * 2 > slots_.size(); }

    // Doubles the slots (the first time: makes `firstSize`) and puts the nodes back, each at
    // `hashOf(node)`; they are all different positions, so none is compared.
    template <class HashOf> void grow(const HashOf& hashOf) {
        std::vector<std::uint32_t> previous(slots_.empty() ? firstSize_ : slots_.size() * 2, 0);
        slots_.swap(previous);
        for (std::uint32_t slot : previous)
            if (slot != 0) *slotFor(hashOf(slot - 1), [](std::uint32_t) { return false; }) = slot;
    }

    std::size_t bytes() const { return slots_.size() * sizeof(std::uint32_t); }

private:
    std::size_t firstSize_;
    std::vector<std::uint32_t> slots_; // node + 1, or 0 for a free slot
};

} // namespace kelmo

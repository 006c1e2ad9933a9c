// SPDX-License-Identifier: MIT
#pragma once
// Positions kept in few bytes: each box and the man by the number of his cell among the maze's
// open cells, one byte each where the maze has at most 256 of them (any maze up to 16 × 16 of
// floor), two otherwise. A search keeps one record per position it has seen, in order.

// own
#include "solver/board.h"

// std
#include <cstdint>
#include <cstring>
#include <vector>

namespace kelmo {

class CompactPositions {
public:
    using Cell = std::uint16_t;

    CompactPositions(const Board& board, int boxCount) : boxCount_(boxCount) {
        numberOf_.assign(board.cellCount(), 0);
        for (int c = 0; c < board.cellCount(); ++c)
            if (!board.isWall(c)) {
                numberOf_[c] = static_cast<Cell>(cellOf_.size());
                cellOf_.push_back(static_cast<Cell>(c));
            }
        wide_ = cellOf_.size() > 256;
        boxBytes_ = boxCount * (wide_ ? 2 : 1);
        recordBytes_ = boxBytes_ + (wide_ ? 2 : 1);
        scratch_.resize(recordBytes_);
    }

    std::size_t size() const { return records_.size() / recordBytes_; }
    std::size_t recordBytes() const { return recordBytes_; }
    std::size_t bytes() const { return records_.capacity(); }

    // Puts `boxes` (ascending) and the man into the scratch record, ready for hash(), matches()
    // and append().
    void encode(const Cell* boxes, Cell man) {
        for (int i = 0; i < boxCount_; ++i)
            put(i, numberOf_[boxes[i]]);
        put(boxCount_, numberOf_[man]);
    }
    std::uint64_t hash() const { return hashOf(scratch_.data(), recordBytes_); }
    std::uint64_t hash(std::size_t record) const { return hashOf(at(record), recordBytes_); }
    bool matches(std::size_t record) const {
        const std::uint8_t* r = at(record);
        for (std::size_t i = 0; i < recordBytes_; ++i)
            if (r[i] != scratch_[i]) return false;
        return true;
    }
    void append() { records_.insert(records_.end(), scratch_.begin(), scratch_.end()); }

    // The boxes of two records alike, whatever the man.
    std::uint64_t boxesHash(std::size_t record) const { return hashOf(at(record), boxBytes_); }
    bool sameBoxes(std::size_t a, std::size_t b) const {
        return std::memcmp(at(a), at(b), boxBytes_) == 0;
    }
    Cell man(std::size_t record) const { return cellOf_[get(at(record), boxCount_)]; }

    // The boxes of a record into `boxes`, ascending; returns the man's cell.
    Cell decode(std::size_t record, Cell* boxes) const {
        const std::uint8_t* r = at(record);
        for (int i = 0; i < boxCount_; ++i)
            boxes[i] = cellOf_[get(r, i)];
        return cellOf_[get(r, boxCount_)];
    }

private:
    const std::uint8_t* at(std::size_t record) const {
        return records_.data() + record * recordBytes_;
    }
    void put(int i, Cell number) {
        if (wide_) {
            scratch_[2 * i] = static_cast<std::uint8_t>(number);
            scratch_[2 * i + 1] = static_cast<std::uint8_t>(number >> 8);
        } else {
            scratch_[i] = static_cast<std::uint8_t>(number);
        }
    }
    Cell get(const std::uint8_t* r, int i) const {
        return wide_ ? static_cast<Cell>(r[2 * i] | r[2 * i + 1] << 8) : r[i];
    }
    static std::uint64_t hashOf(const std::uint8_t* r, std::size_t bytes) {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (std::size_t i = 0; i < bytes; ++i)
            h = (h ^ r[i]) * 0x100000001B3ull;
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9ull;
        return h ^ (h >> 27);
    }

    int boxCount_;
    bool wide_ = false;
    std::size_t boxBytes_ = 0, recordBytes_ = 0;
    std::vector<Cell> numberOf_, cellOf_;
    std::vector<std::uint8_t> records_, scratch_;
};

} // namespace kelmo

// SPDX-License-Identifier: MIT
#pragma once
// A 29 × 29 grid of cell codes indexed [column][row], both from -2 to 26. The maze in use starts
// at column 0, row 0; the two leading columns and rows are a margin that a move into an open
// maze edge can reach. Nothing can read or write outside the storage.

// own
#include "core/cell_code.h"

// std
#include <array>
#include <cstdint>
#include <string>

namespace kelmo {

class CellGrid {
public:
    static constexpr int Lowest = -2;
    static constexpr int Highest = 26;
    static constexpr int Span = Highest - Lowest + 1; // 29
    static constexpr int MaxUsedSize = Highest + 1;   // 27 columns or rows from 0

    static constexpr bool contains(int column, int row) {
        return column >= Lowest && column <= Highest && row >= Lowest && row <= Highest;
    }

    // Outside the storage the game stops with a message: a fault of the caller, never silent.
    std::int32_t& operator()(int column, int row);
    std::int32_t operator()(int column, int row) const;

    // The cell's code, or `outside` when the cell lies beyond the storage.
    std::int32_t valueOr(int column, int row, std::int32_t outside) const {
        return contains(column, row) ? cells_[index(column, row)] : outside;
    }

    // Sets columns 0 .. width-1 × rows 0 .. height-1 (clipped to the storage) to `code`.
    void fill(int width, int height, std::int32_t code);

    // How many cells of columns 0 .. width-1 × rows 0 .. height-1 (clipped) hold `code`.
    int count(int width, int height, std::int32_t code) const;

    // The used area as text rows, one character per cell, for test failure messages.
    std::string dump(int width, int height) const;

private:
    static constexpr std::size_t index(int column, int row) {
        return static_cast<std::size_t>((column - Lowest) * Span + (row - Lowest));
    }
    std::array<std::int32_t, Span * Span> cells_{};

public:
    friend bool operator==(const CellGrid&, const CellGrid&) = default;
};

} // namespace kelmo

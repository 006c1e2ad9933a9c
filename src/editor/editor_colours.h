// SPDX-License-Identifier: MIT
#pragma once
// Colours of the editing grids. A code without a colour of its own keeps the fill colour of the
// square drawn before it.

// own
#include "core/cell_code.h"
#include "core/named_colours.h"

// std
#include <array>
#include <cstdint>
#include <optional>

namespace kelmo {

// The maze grid: floor navy, wall white, boxes sky blue, the man fuchsia, storage green.
constexpr std::optional<Rgb> mazeCellColour(std::int32_t code) {
    switch (code) {
    case CellCode::Floor:
        return named::Navy;
    case CellCode::Wall:
        return named::White;
    case CellCode::Box:
    case CellCode::BoxOnGoal:
        return named::SkyBlue;
    case CellCode::Man:
    case CellCode::ManOnGoal:
        return named::Fuchsia;
    case CellCode::Goal:
        return named::Green;
    default:
        return std::nullopt;
    }
}

// The character grid holds codes 10 .. 20.
inline constexpr std::array<Rgb, 11> CharGridColours{
    named::Navy,    named::White,  named::Black,   named::Red,  named::Green, named::Blue,
    named::Fuchsia, named::Yellow, named::SkyBlue, named::Gray, named::Green};

constexpr std::optional<Rgb> charCellColour(std::int32_t code) {
    if (code < 10 || code > 20) return std::nullopt;
    return CharGridColours[static_cast<std::size_t>(code - 10)];
}

// What the character tool paints with: the grid codes less 10, except that 4 has no colour.
constexpr std::optional<Rgb> charPaintColour(std::int32_t code) {
    if (code < 0 || code > 10 || code == 4) return std::nullopt;
    return CharGridColours[static_cast<std::size_t>(code)];
}

} // namespace kelmo

// SPDX-License-Identifier: MIT
#pragma once
// Colours of the editing grids. A code without a colour of its own keeps the fill colour of the
// square drawn before it.

// own
#include "core/cell_code.h"

// std
#include <array>
#include <cstdint>
#include <optional>

namespace kelmo {

struct Rgb {
    std::uint8_t r, g, b;
};

inline constexpr Rgb NavyRgb{0, 0, 128}, WhiteRgb{255, 255, 255}, BlackRgb{0, 0, 0},
    RedRgb{255, 0, 0}, GreenRgb{0, 128, 0}, BlueRgb{0, 0, 255}, FuchsiaRgb{255, 0, 255},
    YellowRgb{255, 255, 0}, SkyBlueRgb{166, 202, 240}, GrayRgb{128, 128, 128};

// The maze grid: floor navy, wall white, boxes sky blue, the man fuchsia, storage green.
constexpr std::optional<Rgb> mazeCellColour(std::int32_t code) {
    switch (code) {
    case CellCode::Floor:
        return NavyRgb;
    case CellCode::Wall:
        return WhiteRgb;
    case CellCode::Box:
    case CellCode::BoxOnGoal:
        return SkyBlueRgb;
    case CellCode::Man:
    case CellCode::ManOnGoal:
        return FuchsiaRgb;
    case CellCode::Goal:
        return GreenRgb;
    default:
        return std::nullopt;
    }
}

// The character grid holds codes 10 .. 20.
inline constexpr std::array<Rgb, 11> CharGridColours{NavyRgb,    WhiteRgb, BlackRgb,   RedRgb,
                                                     GreenRgb,   BlueRgb,  FuchsiaRgb, YellowRgb,
                                                     SkyBlueRgb, GrayRgb,  GreenRgb};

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

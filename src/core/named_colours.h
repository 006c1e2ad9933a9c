// SPDX-License-Identifier: MIT
#pragma once
// The game's named colours by their red, green and blue. The toolkit layer turns them into its
// own colour type; the editors and the layout name them from here.

// std
#include <cstdint>

namespace kelmo {

struct Rgb {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace named {
inline constexpr Rgb Navy{0, 0, 128};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb SkyBlue{166, 202, 240}; // the window's background
inline constexpr Rgb Fuchsia{255, 0, 255};
inline constexpr Rgb Green{0, 128, 0};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Gray{128, 128, 128};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb Maroon{128, 0, 0};
inline constexpr Rgb Lime{0, 255, 0};
} // namespace named

} // namespace kelmo

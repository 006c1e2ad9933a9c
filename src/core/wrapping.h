// SPDX-License-Identifier: MIT
#pragma once
// Counters read back from files may stand at the top of their range; they wrap as the 32-bit
// registers they came from would, instead of overflowing.

// std
#include <cstdint>

namespace kelmo {

constexpr std::int32_t wrappingAdd(std::int32_t value, std::int32_t delta) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                     static_cast<std::uint32_t>(delta));
}

} // namespace kelmo

// SPDX-License-Identifier: MIT
#pragma once
// Elapsed seconds as hours, minutes and seconds, each at least two digits: 3661 is "01:01:01",
// and hours grow past two digits.

// std
#include <cstdint>
#include <string>

namespace kelmo {

std::string elapsedText(std::int32_t seconds);

} // namespace kelmo

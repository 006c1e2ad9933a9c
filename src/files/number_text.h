// SPDX-License-Identifier: MIT
#pragma once
// Whole numbers as the game's files and edit boxes write them.

// std
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelmo {

// Leading spaces, an optional sign, then decimal digits or, after "$", "x", "X", "0x" or "0X",
// hexadecimal digits taken as a 32-bit pattern. Nothing may follow the digits.
std::optional<std::int32_t> parseInteger(std::string_view text);

// As parseInteger, but a text that does not convert raises ConversionError.
std::int32_t StrToInt(const std::string& text);

// Decimal, no leading zeros, "-" for a negative value.
std::string IntToStr(std::int32_t value);

} // namespace kelmo

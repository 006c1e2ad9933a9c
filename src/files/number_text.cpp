// SPDX-License-Identifier: MIT
#include "files/number_text.h"

// own
#include "core/run_time_error.h"

namespace kelmo {
namespace {

// Converts between text and 32-bit integers. parseInteger skips the spaces, notes the sign, picks
// the base from the prefix and leaves the digits to digitsValue; a failure travels back as an
// empty optional, which StrToInt turns into an exception.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The digits after the sign and prefix; the magnitude must stay within `limit`.
std::optional<std::uint64_t> digitsValue(std::string_view digits, int base, std::uint64_t limit) {
    // A lone sign or prefix, such as "-" or "$", ends up here and fails instead of reading as
    // zero.
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = hexDigit(c);
        if (d < 0 || d >= base) return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        // Testing after each digit keeps the 64-bit value from wrapping, however long the text is.
        if (value > limit) return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::int32_t> parseInteger(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::string_view rest = text.substr(at);

    std::size_t prefix = 0;
    if (rest.starts_with("0x") || rest.starts_with("0X"))
        prefix = 2;
    else if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X"))
        prefix = 1;

    if (prefix > 0) {
        const auto pattern = digitsValue(rest.substr(prefix), 16, 0xFFFFFFFFull);
        if (!pattern) return std::nullopt;
        const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(*pattern));
        // Unsigned negation wraps, so "-$80000000" stays -2147483648 where a signed negation would
        // overflow; "-$FFFFFFFF" gives 1.
        return negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value)) : value;
    }

    // The negative range reaches one further: "-2147483648" converts, "2147483648" does not.
    const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    const auto magnitude = digitsValue(rest, 10, limit);
    if (!magnitude) return std::nullopt;
    // Negated in 64 bits, since the magnitude 2147483648 does not fit in 32.
    const auto signedValue =
        negative ? -static_cast<std::int64_t>(*magnitude) : static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(signedValue);
}

std::int32_t StrToInt(const std::string& text) {
    if (const auto value = parseInteger(text)) return *value;
    throw ConversionError(text);
}

std::string IntToStr(std::int32_t value) {
    return std::to_string(value);
}

} // namespace kelmo

// SPDX-License-Identifier: MIT
#include "core/run_time_error.h"

// own
#include "core/error_texts.h"

// std
#include <cstdio>
#include <string_view>

namespace kelmo {
namespace {

// Characters of a refused text that the error box shows; a longer text ends in "…".
constexpr int ShownCharacters = 40;

bool continuation(std::string_view text, std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at `at` that is no control character, or 0.
std::size_t printableLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead >= 0x20 && lead < 0x7F) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        if (lead == 0xC2) low = 0xA0; // U+0080 .. U+009F are control characters
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!continuation(text, at + i)) return 0;
    return length;
}

// A line of a binary file puts no raw bytes into the error box, and a huge line not all of its
// text: control bytes and bytes that are no UTF-8 show as \xNN, and the text is cut short.
std::string shownText(std::string_view text) {
    std::string shown;
    int characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        if (characters == ShownCharacters) return shown + "…";
        if (const std::size_t length = printableLength(text, at)) {
            shown.append(text.substr(at, length));
            at += length;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[at]));
            shown += escaped;
            ++at;
        }
    }
    return shown;
}

} // namespace

ConversionError::ConversionError(const std::string& text)
    : RunTimeError(errorText(ErrorKind::NotAWholeNumber, {shownText(text)})) {}

std::string errorBoxText(const std::string& message) {
    if (!message.empty() && message.back() == ')') return message;
    return message + ".";
}

} // namespace kelmo

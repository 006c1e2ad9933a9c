// SPDX-License-Identifier: MIT
#include "core/error_texts.h"

namespace kelmo {

// Finds the kind's pattern in the table and copies it character by character, putting a part in
// place of each marker.
std::string errorText(ErrorKind kind, std::initializer_list<std::string_view> parts) {
    std::string_view pattern;
    for (const ErrorText& row : ErrorTexts)
        if (row.kind == kind) pattern = row.text;
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // '%2' gives part 1. A character below '1' wraps to a huge number, so the '%' stays as
        // text.
        const std::size_t part = at + 1 < pattern.size() && pattern[at] == '%'
                                     ? static_cast<std::size_t>(pattern[at + 1] - '1')
                                     : parts.size();
        if (part < parts.size()) {
            text += parts.begin()[part];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

} // namespace kelmo

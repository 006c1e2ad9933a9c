// SPDX-License-Identifier: MIT
// The number-per-line conversion of every record file and number box: a text either converts or
// raises the game's conversion error, and a number converted comes back from its decimal text.

// own
#include "files/number_text.h"
#include "fuzz_input.h"

// std
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelmo;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parsed = parseInteger(text);
    std::int32_t converted = 0;
    const bool converts = fuzz::readsWithoutError([&] { converted = StrToInt(text); });
    fuzz::require(converts == parsed.has_value());
    if (parsed) {
        fuzz::require(converted == *parsed);
        fuzz::require(parseInteger(IntToStr(*parsed)) == parsed);
    }
    return 0;
}

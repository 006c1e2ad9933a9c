// SPDX-License-Identifier: MIT
// The progress record's text as the progress file decodes it: any bytes decode or are refused
// with a reason, and a decoded record written out decodes to the same entries, the damaged ones
// kept as they were.

// own
#include "fuzz_input.h"
#include "progress/progress_json.h"

namespace {

using namespace kelmo;

bool same(const MazeProgress& a, const MazeProgress& b) {
    return a.solved == b.solved && a.bestSteps == b.bestSteps && a.bestPushes == b.bestPushes &&
           a.bestDate == b.bestDate && a.bestMoves == b.bestMoves && a.firstLimit == b.firstLimit;
}

bool same(const ProgressBook& a, const ProgressBook& b) {
    if (a.entries().size() != b.entries().size()) return false;
    for (const auto& [key, progress] : a.entries()) {
        const auto other = b.entries().find(key);
        if (other == b.entries().end() || !same(progress, other->second)) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    const auto decoded = decodeProgress(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)), why);
    if (!decoded) {
        fuzz::require(!why.empty());
        return 0;
    }
    const auto again = decodeProgress(encodeProgress(decoded->book, decoded->damaged), why);
    fuzz::require(again.has_value());
    fuzz::require(same(decoded->book, again->book));
    // A damaged entry stays in the file unless the book has a solved entry for its maze.
    for (auto it = decoded->damaged.begin(); it != decoded->damaged.end(); ++it) {
        const auto entry = decoded->book.entries().find(it.key().toStdString());
        if (entry == decoded->book.entries().end() || !entry->second.solved)
            fuzz::require(again->damaged.contains(it.key()) ||
                          again->book.entries().count(it.key().toStdString()));
    }
    return 0;
}

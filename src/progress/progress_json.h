// SPDX-License-Identifier: MIT
#pragma once
// The progress file's text: a JSON object naming its format and version, with one entry per maze.
//
//   { "format": "kelmo-progress", "version": 1,
//     "mazes": { "<maze key>": { "solved": true, "bestSteps": 34, "bestPushes": 7,
//                                "bestDate": "2026-12-17T05:00:00Z", "bestMoves": "rrUl...",
//                                "firstLimit": 51 } } }

// own
#include "progress/progress_book.h"

// Qt
#include <QByteArray>

// std
#include <optional>
#include <string>

namespace kelmo {

QByteArray encodeProgress(const ProgressBook& book);

// The book, or nullopt with the reason in `why` when the text is not a progress file of this
// version: anything unexpected rejects the whole file, so that nothing half-understood is kept.
std::optional<ProgressBook> decodeProgress(const QByteArray& text, std::string& why);

} // namespace kelmo

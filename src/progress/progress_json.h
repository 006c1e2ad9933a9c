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
#include <QJsonObject>

// std
#include <optional>
#include <string>

namespace kelmo {

// What a progress file holds: the entries read, and those that could not be read, kept as they
// were under their maze keys so that writing the file again loses none of them.
struct DecodedProgress {
    ProgressBook book;
    QJsonObject damaged;
};

// The text of `book`, with each `damaged` entry as it was unless the book has a solved entry for
// the same maze.
QByteArray encodeProgress(const ProgressBook& book, const QJsonObject& damaged = {});

// The record, or nullopt with the reason in `why` when the text is not a progress file of this
// version at all. An entry that is not understood (a missing field, moves that do not fit their
// counts) is left out of the book and goes to `damaged`; the other entries are kept.
std::optional<DecodedProgress> decodeProgress(const QByteArray& text, std::string& why);

} // namespace kelmo

// SPDX-License-Identifier: MIT
#pragma once
// A small message over the board after a completion: the steps, the pushes and how they stand
// against the best. It takes no focus and no clicks, so play and the board's mouse go on as
// before; clearing the board removes it.

// own
#include "progress/progress_book.h"

// Qt
#include <QLabel>

// std
#include <optional>

namespace kelmo {

// The message's text; `outcome` is empty when the result was not kept (a loaded game).
QString completionText(int steps, int pushes, const std::optional<CompletionOutcome>& outcome);

class CompletionNote : public QLabel {
public:
    explicit CompletionNote(QWidget* board);
    void Show(const QString& text);
};

} // namespace kelmo

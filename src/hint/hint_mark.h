// SPDX-License-Identifier: MIT
#pragma once
// The hint's mark over the board: a frame round the box to push and an arrow into the cell it
// goes to. It is a widget of its own above the board, so the board's picture stays as drawn; it
// takes no focus and no clicks.

// own
#include "hint/hint_advice.h"

// Qt
#include <QColor>
#include <QWidget>

namespace kelmo {

class HintMark : public QWidget {
public:
    // Bright, with a dark edge, so that it reads on every theme's pictures.
    static inline const QColor Colour{255, 210, 0};

    explicit HintMark(QWidget* board);

    // Shows the push on a board whose cell (0, 0) is at (left, top), with tiles of this size.
    void Show(const NextPush& push, int left, int top, int tileWidth, int tileHeight);
    // The push shown, for tests; meaningful while visible.
    const NextPush& Push() const { return push_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NextPush push_;
    QRect box_; // the box's tile, in the widget's coordinates
};

} // namespace kelmo

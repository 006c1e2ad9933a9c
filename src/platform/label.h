// SPDX-License-Identifier: MIT
#pragma once
// A caption on its parent's background. It takes every mouse press on itself, so a press on a
// label never reaches the window or the box behind it; a click runs OnClick when one is set.

// own
#include "platform/look.h"

// Qt
#include <QLabel>

// std
#include <functional>

namespace kelmo {

class TLabel : public QLabel {
public:
    TLabel(QWidget* parent, const QString& caption);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    void SetFont(const TFont& font);

    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace kelmo

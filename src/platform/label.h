// SPDX-License-Identifier: MIT
#pragma once
// A caption on its parent's background. It takes every mouse press on itself, so a press on a
// label never reaches the window or the box behind it; a click runs OnClick when one is set.

// own
#include "platform/look.h"

// Qt
#include <QLabel>

// std
#include <cstdint>
#include <functional>

namespace kelmo {

class TLabel : public QLabel {
public:
    TLabel(QWidget* parent, const QString& caption);

    // The caption as shown, in the language chosen, and as the game writes it.
    QString Caption() const { return text(); }
    QString Source() const { return source_; }
    // Sets the caption's source text (platform/translation.h) and shows its translation.
    void SetCaption(const QString& caption);
    void SetCaption(std::int32_t value); // in decimal, as the game writes numbers
    void Retranslate();
    void SetFont(const TFont& font);

    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString source_; // the caption as the game writes it (platform/translation.h)
};

} // namespace kelmo

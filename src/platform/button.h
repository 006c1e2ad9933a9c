// SPDX-License-Identifier: MIT
#pragma once
// A push button of the side panel. It never takes the keyboard focus, so the arrow keys always
// reach the game after a click.

// own
#include "platform/look.h"

// Qt
#include <QPushButton>

// std
#include <functional>

namespace kelmo {

class TButton : public QPushButton {
public:
    TButton(QWidget* parent, const QString& caption);

    // The caption as shown, in the language chosen, and as the game writes it.
    QString Caption() const { return text(); }
    QString Source() const { return source_; }
    void SetFont(const TFont& font);
    void Retranslate();

    std::function<void()> OnClick;

private:
    QString source_; // the caption as the game writes it (platform/translation.h)
};

// The same button with room for a picture; the game's buttons show none.
using TBitBtn = TButton;

} // namespace kelmo

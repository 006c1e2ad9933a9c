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

    QString Caption() const { return text(); }
    void SetFont(const TFont& font);

    std::function<void()> OnClick;
};

// The same button with room for a picture; the game's buttons show none.
using TBitBtn = TButton;

} // namespace kelmo

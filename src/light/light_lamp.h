// SPDX-License-Identifier: MIT
#pragma once
// The solvability light over the board: a round lamp in its colour and the caption beside it. A
// widget of its own, so that the board's picture stays as drawn; it takes no focus and no clicks.

// own
#include "light/light_reading.h"

// Qt
#include <QColor>
#include <QHash>
#include <QWidget>

namespace kelmo {

class LightLamp : public QWidget {
public:
    explicit LightLamp(QWidget* board);

    void Show(const LightReading& reading);
    // While the board fills the window the strip over it draws the light, and the lamp, which
    // stands over the full-size board, paints nothing: magnified with a wide maze's board it
    // would show a second light on the board.
    void SetPaintedHere(bool painted);
    const LightReading& Reading() const { return reading_; }
    QString Caption() const { return caption_; }
    static QColor ColourOf(LightColour colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int MaxWidthsKept = 64; // green's captions carry the steps left

    LightReading reading_;
    QString caption_;
    bool paintedHere_ = true;
    QHash<QString, int> widths_; // each caption's width in the lamp's font
};

} // namespace kelmo

// SPDX-License-Identifier: MIT
#pragma once
// Fonts and colours as the layout gives them: a font by name, character height in pixels, weight
// and colour; colours by their red, green and blue.

// own
#include "core/named_colours.h"

// Qt
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace kelmo {

struct TFont {
    QString Name = QStringLiteral("ＭＳ Ｐゴシック");
    int Height = 12;
    bool Bold = false;
    QColor Color = Qt::black;

    QFont qfont() const {
        QFont font(Name);
        font.setPixelSize(Height);
        font.setBold(Bold);
        return font;
    }
};

inline QColor qcolor(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

// The named colours as the toolkit draws them.
namespace colors {
inline const QColor SkyBlue = qcolor(named::SkyBlue);
inline const QColor Red = qcolor(named::Red);
inline const QColor Navy = qcolor(named::Navy);
inline const QColor Maroon = qcolor(named::Maroon);
inline const QColor White = qcolor(named::White);
inline const QColor Black = qcolor(named::Black);
inline const QColor Yellow = qcolor(named::Yellow);
inline const QColor Fuchsia = qcolor(named::Fuchsia);
inline const QColor Lime = qcolor(named::Lime);
inline const QColor Green = qcolor(named::Green);
inline const QColor Gray = qcolor(named::Gray);
inline const QColor Blue = qcolor(named::Blue);
inline const QColor MenuText{0, 0, 0};   // the system's menu-text colour
inline const QColor WindowText{0, 0, 0}; // the system's window-text colour
} // namespace colors

// Place and size relative to the parent's client area.
inline void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
}

} // namespace kelmo

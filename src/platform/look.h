// SPDX-License-Identifier: MIT
#pragma once
// Fonts and colours as the layout gives them: a font by name, character height in pixels, weight
// and colour; colours by their red, green and blue.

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

namespace colors {
inline const QColor SkyBlue{166, 202, 240};
inline const QColor Red{255, 0, 0};
inline const QColor Navy{0, 0, 128};
inline const QColor Maroon{128, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor Black{0, 0, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor Fuchsia{255, 0, 255};
inline const QColor Lime{0, 255, 0};
inline const QColor Green{0, 128, 0};
inline const QColor Gray{128, 128, 128};
inline const QColor Blue{0, 0, 255};
inline const QColor MenuText{0, 0, 0};   // the system's menu-text colour
inline const QColor WindowText{0, 0, 0}; // the system's window-text colour
} // namespace colors

// Place and size relative to the parent's client area.
inline void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
}

} // namespace kelmo

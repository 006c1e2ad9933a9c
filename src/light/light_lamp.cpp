// SPDX-License-Identifier: MIT
#include "light/light_lamp.h"

// Qt
#include <QFontMetrics>
#include <QPainter>

namespace kelmo {
namespace {

constexpr int Lamp = 14, Padding = 6, FontPixels = 14;

} // namespace

LightLamp::LightLamp(QWidget* board) : QWidget(board) {
    setObjectName(QStringLiteral("SolvabilityLight"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFont small = font();
    small.setPixelSize(FontPixels);
    setFont(small);
    hide();
}

QColor LightLamp::ColourOf(LightColour colour) {
    switch (colour) {
    case LightColour::Green:
        return {40, 180, 60};
    case LightColour::Amber:
        return {240, 160, 20};
    case LightColour::Red:
        return {220, 30, 30};
    case LightColour::Grey:
        break;
    }
    return {150, 150, 150};
}

void LightLamp::Show(const LightReading& reading) {
    // Every push shows the light twice (grey, then the answer): what has not changed is left as it
    // is, and a caption's width is measured once, since laying out text costs more than the push.
    const QString caption = lightCaption(reading);
    const bool changed = reading != reading_ || caption != caption_ || isHidden();
    reading_ = reading;
    caption_ = caption;
    auto width = widths_.constFind(caption_);
    if (width == widths_.cend()) {
        if (widths_.size() >= MaxWidthsKept) widths_.clear();
        width = widths_.insert(caption_, QFontMetrics(font()).horizontalAdvance(caption_));
    }
    // The lamp grows to its longest caption while it shows, so that it is not moved and resized
    // twice on every push.
    const int wide = Padding + Lamp + Padding + *width + Padding;
    const QSize size(isHidden() ? wide : std::max(wide, this->width()),
                     std::max(Lamp, QFontMetrics(font()).height()) + 2 * 3);
    if (size != this->size()) resize(size);
    if (!changed) return;
    if (isHidden()) {
        show();
        raise();
    }
    update();
}

void LightLamp::SetPaintedHere(bool painted) {
    if (painted == paintedHere_) return;
    paintedHere_ = painted;
    update();
}

void LightLamp::paintEvent(QPaintEvent*) {
    if (!paintedHere_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(QColor(255, 255, 240));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int top = (height() - Lamp) / 2;
    painter.setBrush(ColourOf(reading_.colour));
    painter.drawEllipse(Padding, top, Lamp, Lamp);
    painter.setPen(Qt::black);
    painter.drawText(QRect(Padding + Lamp + Padding, 0, width(), height()),
                     Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

} // namespace kelmo

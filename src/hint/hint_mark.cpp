// SPDX-License-Identifier: MIT
#include "hint/hint_mark.h"

// Qt
#include <QPainter>
#include <QPainterPath>

// std
#include <algorithm>

namespace kelmo {
namespace {

// Draws the push as a frame and an arrow in a widget just large enough for both. Show fixes the
// widget's place and keeps the push and the box in widget coordinates; paintEvent works from those
// two alone.
constexpr int Margin = 4; // room for the lines' width beyond the two tiles

} // namespace

HintMark::HintMark(QWidget* board) : QWidget(board) {
    setObjectName(QStringLiteral("HintMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void HintMark::Show(const NextPush& push, int left, int top, int tileWidth, int tileHeight) {
    push_ = push;
    const QRect box(left + push.boxX * tileWidth, top + push.boxY * tileHeight, tileWidth,
                    tileHeight);
    const QRect area = box.united(box.translated(push.dx * tileWidth, push.dy * tileHeight))
                           .adjusted(-Margin, -Margin, Margin, Margin);
    setGeometry(area);
    // With 32 by 32 tiles, a push right puts the box at (4, 4) in the widget; a push left puts it
    // at (36, 4), as the target cell then comes first.
    box_ = box.translated(-area.topLeft());
    show();
    raise();
    // A new push can cover the same two tiles the other way round, which changes no geometry, so
    // the repaint is asked for.
    update();
}

void HintMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(box_).center();
    const QPointF way(push_.dx * box_.width(), push_.dy * box_.height());
    const double head = std::min(box_.width(), box_.height()) * 0.3;
    const QPointF tip = centre + way * 0.9;
    const QPointF across(-push_.dy * head * 0.6, push_.dx * head * 0.6);
    const QPointF back = tip - QPointF(push_.dx, push_.dy) * head;
    QPainterPath arrow(centre + way * 0.2);
    arrow.lineTo(back);
    QPainterPath arrowHead(tip);
    arrowHead.lineTo(back + across);
    arrowHead.lineTo(back - across);
    arrowHead.closeSubpath();

    // A dark line under the bright one keeps the mark readable on light and dark tiles alike.
    for (const auto& [colour, width] : {std::pair{QColor(Qt::black), 7.0}, {Colour, 4.0}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The second pass would otherwise fill the frame with the brush left from the first arrow
        // head and hide the box.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(box_).adjusted(2.5, 2.5, -2.5, -2.5));
        painter.drawPath(arrow);
        painter.setBrush(colour);
        painter.drawPath(arrowHead);
    }
}

} // namespace kelmo

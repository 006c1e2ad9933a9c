// SPDX-License-Identifier: MIT
#include "platform/group_box.h"

// own
#include "platform/application.h"
#include "platform/click_on_release.h"
#include "platform/translation.h"

// Qt
#include <QMouseEvent>
#include <QPainter>

namespace kelmo {

// Paints two captioned boxes by hand, a group box and a raised panel. Both keep the source caption
// beside its translation, so Retranslate can rebuild the shown text from the source. The setters
// only store state and ask for a repaint; paintEvent draws from that state later. Accepted presses
// stop at the box, and the group box passes the release to clickOnRelease with OnClick.
TGroupBox::TGroupBox(QWidget* parent, const QString& caption)
    : QWidget(parent), source_(caption), caption_(Translated(caption)) {
    // Qt no longer clears the background first, so paintEvent has to fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGroupBox::Retranslate() {
    caption_ = Translated(source_);
    update();
}

void TGroupBox::SetColor(const QColor& colour) {
    colour_ = colour;
    update();
}

void TGroupBox::SetFont(const TFont& font) {
    font_ = font;
    setFont(font.qfont());
    update();
}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    const QFontMetrics metrics(font_.qfont());
    const int middle = metrics.height() / 2;
    // The top edge runs through the middle of the caption's line. The -1 keeps drawRect's
    // one-pixel outline inside: a 100-pixel-wide box draws columns 0 to 99.
    const QRect frame = rect().adjusted(0, middle, -1, -1);
    if (flat_) {
        painter.setPen(colour_.darker(140));
        painter.drawRect(frame);
    } else {
        painter.setPen(colour_.darker(160));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        painter.setPen(colour_.lighter(160));
        painter.drawRect(frame.adjusted(1, 1, 0, 0));
    }
    if (caption_.isEmpty()) return;
    painter.setFont(font_.qfont());
    const QRect text(8, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
    // Wipes out the frame behind the caption, with 2 pixels spare on either side of the text.
    painter.fillRect(text, colour_);
    painter.setPen(font_.Color);
    painter.drawText(text.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

void TGroupBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void TGroupBox::mouseReleaseEvent(QMouseEvent* event) {
    clickOnRelease(*this, event, OnClick);
}

TPanel::TPanel(QWidget* parent, const QString& caption) : QWidget(parent) {
    SetCaption(caption);
}

void TPanel::SetCaption(const QString& caption, const QString& value) {
    source_ = caption;
    value_ = value;
    Retranslate();
}

void TPanel::Retranslate() {
    caption_ = Translated(source_) + value_;
    update();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    // Drawn after the white edges, so the corners they share come out dark.
    painter.setPen(Qt::darkGray);
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}

void TPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace kelmo

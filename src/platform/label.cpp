// SPDX-License-Identifier: MIT
#include "platform/label.h"

// own
#include "platform/application.h"
#include "platform/translation.h"

// Qt
#include <QMouseEvent>

namespace kelmo {

TLabel::TLabel(QWidget* parent, const QString& caption) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_TranslucentBackground);
    SetCaption(caption);
}

void TLabel::SetCaption(const QString& caption) {
    source_ = caption;
    Retranslate();
}

void TLabel::Retranslate() {
    setText(Translated(source_));
}

void TLabel::SetFont(const TFont& font) {
    setFont(font.qfont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, font.Color);
    setPalette(palette);
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        OnClick)
        runGuarded(OnClick);
}

} // namespace kelmo

// SPDX-License-Identifier: MIT
#include "platform/label.h"

// own
#include "files/number_text.h"
#include "platform/application.h"
#include "platform/click_on_release.h"
#include "platform/layout_font.h"
#include "platform/translation.h"

// Qt
#include <QMouseEvent>

namespace kelmo {

// Shows a translated caption in a left- and top-aligned QLabel. Both SetCaption forms store the
// source text and go through Retranslate, so a number is looked up like any other caption.
TLabel::TLabel(QWidget* parent, const QString& caption) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_TranslucentBackground);
    SetCaption(caption);
}

void TLabel::SetCaption(const QString& caption) {
    source_ = caption;
    Retranslate();
}

void TLabel::SetCaption(std::int32_t value) {
    SetCaption(QString::fromStdString(IntToStr(value)));
}

void TLabel::Retranslate() {
    setText(Translated(source_));
}

void TLabel::SetFont(const TFont& font) {
    // Recorded on each call, so LayoutFont returns the font last set here.
    KeepLayoutFont(*this, font);
    setFont(font.qfont());
    // Changes a copy of the palette, which leaves the other colour roles as they were.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, font.Color);
    setPalette(palette);
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    clickOnRelease(*this, event, OnClick);
}

} // namespace kelmo

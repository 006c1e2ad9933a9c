// SPDX-License-Identifier: MIT
#include "platform/button.h"

// own
#include "platform/application.h"
#include "platform/layout_font.h"
#include "platform/translation.h"

namespace kelmo {

// Builds a push button that keeps the source caption beside the translated one on show, so it can
// be translated anew, and passes each click through runGuarded to whatever OnClick holds at that
// moment.
TButton::TButton(QWidget* parent, const QString& caption)
    : QPushButton(Translated(caption), parent), source_(caption) {
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) runGuarded(OnClick);
    });
}

void TButton::Retranslate() {
    // Translating from source_ rather than from text() keeps a second language change from looking
    // up a caption that is already translated.
    setText(Translated(source_));
}

void TButton::SetFont(const TFont& font) {
    KeepLayoutFont(*this, font);
    setFont(font.qfont());
    // Light captions sit on a dark face and dark captions on a light one, so both read well.
    const bool lightText = font.Color.lightness() > 128;
    // A lightness of exactly 128 still counts as dark and gets the pale face; 129 gets the blue
    // one.
    const QString face = lightText ? QStringLiteral("stop:0 #4a6fa5, stop:1 #1f3b66")
                                   : QStringLiteral("stop:0 #fdfdfd, stop:1 #d4d8de");
    setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid #333a44; "
                                 "border-radius: 3px; background: qlineargradient(x1:0, y1:0, "
                                 "x2:0, y2:1, %2); }"
                                 "QPushButton:pressed { padding-top: 2px; }")
                      .arg(font.Color.name(), face));
}

} // namespace kelmo

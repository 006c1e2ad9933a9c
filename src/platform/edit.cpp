// SPDX-License-Identifier: MIT
#include "platform/edit.h"

// own
#include "files/number_text.h"
#include "platform/application.h"

namespace kelmo {

// Wraps a line edit so that typing and SetText both end in changed(), which runs OnChange under
// runGuarded, while the silent setters bypass it. The constructor listens to textEdited, which Qt
// emits for the user's edits but not for setText, so SetText has to call changed() itself. The
// colours live in fields, and restyle() rebuilds the whole style sheet from them.
TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(true);
    connect(this, &QLineEdit::textEdited, this, [this] { changed(); });
    restyle();
}

void TEdit::SetText(const QString& value) {
    // A handler that sets the same text again ends here instead of running itself without end.
    if (value == text()) return;
    setText(value);
    changed();
}

void TEdit::SetText(std::int32_t value) {
    SetText(QString::fromStdString(IntToStr(value)));
}

void TEdit::SetTextSilently(std::int32_t value) {
    setText(QString::fromStdString(IntToStr(value)));
}

bool TEdit::Edits(int key, Qt::KeyboardModifiers modifiers) {
    // The clipboard keys copy, cut and paste the box's number, whatever the window binds to them.
    if ((modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier &&
        (key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X || key == Qt::Key_A))
        return true;
    // Shift is not tested, so Shift+Left still counts as editing, while Ctrl+Left does not.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return true;
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

void TEdit::changed() {
    // Each change notification is an event of its own: a failing handler ends only itself.
    if (OnChange) runGuarded(OnChange);
}

void TEdit::SetFont(const TFont& font) {
    QFont shown = font.qfont();
    // The new font would replace the strategy chosen by SetUnshaped, so it is applied again here.
    if (unshaped_) shown.setStyleStrategy(QFont::PreferNoShaping);
    setFont(shown);
    textColour_ = font.Color;
    restyle();
}

void TEdit::SetUnshaped() {
    unshaped_ = true;
    QFont shown = font();
    shown.setStyleStrategy(QFont::PreferNoShaping);
    setFont(shown);
}

void TEdit::SetColor(const QColor& background) {
    background_ = background;
    restyle();
}

void TEdit::restyle() {
    setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 2px inset gray; "
                                 "padding: 0px; }")
                      .arg(background_.name(), textColour_.name()));
}

} // namespace kelmo

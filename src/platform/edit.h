// SPDX-License-Identifier: MIT
#pragma once
// An edit box. Setting Text from code to a different value runs OnChange before the setter
// returns; setting the same text runs nothing; every keystroke that changes the text runs it.

// own
#include "platform/look.h"

// Qt
#include <QLineEdit>

// std
#include <cstdint>
#include <functional>

namespace kelmo {

class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent);

    QString Text() const { return text(); }
    void SetText(const QString& value);
    void SetText(std::int32_t value); // in decimal, as the game writes numbers
    // Shows a value that the game already holds, without running OnChange: for bringing the
    // display in line after the value was set elsewhere.
    void SetTextSilently(const QString& value) { setText(value); }
    void SetTextSilently(std::int32_t value);

    void SetFont(const TFont& font);
    // For a number that changes on every move: its text is laid out without shaping, which looks
    // the same for digits and costs a fraction of the time.
    void SetUnshaped();
    void SetColor(const QColor& background);
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }

    std::function<void()> OnChange;

    // The keys that edit the number in a box, which the box keeps while it has the focus even
    // where they are also a shortcut of the window: digits, Backspace, Delete, the cursor keys,
    // and Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+A on the box's text.
    static bool Edits(int key, Qt::KeyboardModifiers modifiers);

private:
    void changed();
    QColor background_{Qt::white};
    QColor textColour_{Qt::black};
    bool unshaped_ = false;
    void restyle();
};

} // namespace kelmo

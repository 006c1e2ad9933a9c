// SPDX-License-Identifier: MIT
#pragma once
// An edit box. Setting Text from code to a different value runs OnChange before the setter
// returns; setting the same text runs nothing; every keystroke that changes the text runs it.

// own
#include "platform/look.h"

// Qt
#include <QLineEdit>

// std
#include <functional>

namespace kelmo {

class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent);

    QString Text() const { return text(); }
    void SetText(const QString& value);
    // Shows a value that the game already holds, without running OnChange: for bringing the
    // display in line after the value was set elsewhere.
    void SetTextSilently(const QString& value) { setText(value); }

    void SetFont(const TFont& font);
    void SetColor(const QColor& background);
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }

    std::function<void()> OnChange;

private:
    void changed();
    QColor background_{Qt::white};
    QColor textColour_{Qt::black};
    void restyle();
};

} // namespace kelmo

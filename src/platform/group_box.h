// SPDX-License-Identifier: MIT
#pragma once
// A framed box with a caption on its own background colour. Presses on its free area stay with it
// (they never reach the window behind), and a click runs OnClick when one is set.

// own
#include "platform/look.h"

// Qt
#include <QWidget>

// std
#include <functional>

namespace kelmo {

class TGroupBox : public QWidget {
public:
    TGroupBox(QWidget* parent, const QString& caption);

    // The caption as shown, in the language chosen, and as the game writes it.
    QString Caption() const { return caption_; }
    QString Source() const { return source_; }
    void Retranslate();
    void SetColor(const QColor& colour);
    void SetFont(const TFont& font);
    void SetFlat(bool flat) {
        flat_ = flat;
        update();
    }
    const TFont& Font() const { return font_; }

    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString source_; // the caption as the game writes it (platform/translation.h)
    QString caption_;
    QColor colour_{Qt::lightGray};
    TFont font_;
    bool flat_ = false;
};

// A raised panel with a centred caption.
class TPanel : public QWidget {
public:
    TPanel(QWidget* parent, const QString& caption);
    // The caption as shown, in the language chosen, and as the game writes it.
    QString Caption() const { return caption_; }
    QString Source() const { return source_; }
    // Sets the caption's source text (platform/translation.h) and shows its translation, followed
    // by `value` as it stands (a number needs no translation).
    void SetCaption(const QString& caption, const QString& value = {});
    void Retranslate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString source_;
    QString value_;
    QString caption_;
};

} // namespace kelmo

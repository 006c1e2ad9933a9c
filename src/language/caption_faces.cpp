// SPDX-License-Identifier: MIT
#include "language/caption_faces.h"

// own
#include "platform/button.h"
#include "platform/label.h"
#include "platform/layout_font.h"

// Qt
#include <QFontMetrics>
#include <QStringList>

// std
#include <algorithm>
#include <optional>

namespace kelmo {
namespace {

const QString EnglishFamily = TFont{}.Name; // the layout's Gothic
// Below this an English caption would no longer read; the caption check reports it instead.
constexpr int SmallestEnglishSize = 9;

// Every line as wide as the room at most; a caption of several lines also as high. A single line
// may overhang its control's height, as the layout's own captions do.
bool fits(const QFont& face, const QString& caption, QSize room) {
    const QFontMetrics metrics(face);
    const QStringList lines = caption.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest <= room.width() &&
           (lines.size() == 1 || metrics.height() * lines.size() <= room.height());
}

QFont englishFace(QFont face, const QString& caption, QSize room) {
    face.setFamily(EnglishFamily);
    while (face.pixelSize() > SmallestEnglishSize && !fits(face, caption, room))
        face.setPixelSize(face.pixelSize() - 1);
    return face;
}

// The face for a caption shown in `shown`, written `source` in the game; nullopt for a control
// the layout gave no font.
std::optional<QFont> faceFor(const QWidget& control, const QString& source, const QString& shown,
                             QSize room) {
    const std::optional<QFont> layout = LayoutFont(control);
    if (!layout || shown == source) return layout;
    return englishFace(*layout, shown, room);
}

} // namespace

void ShowCaptionFaces(QWidget& root) {
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (auto* label = dynamic_cast<TLabel*>(widget)) {
            const auto layout = LayoutFont(*label);
            const auto face = faceFor(*label, label->Source(), label->Caption(), label->size());
            if (!face) continue;
            label->setFont(*face);
            // A caption made smaller sits in the middle of its line rather than at its top.
            const bool smaller = face->pixelSize() < layout->pixelSize();
            label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) |
                                (smaller ? Qt::AlignVCenter : Qt::AlignTop));
        }
        // A button's face keeps a few pixels of frame on each side.
        if (auto* button = dynamic_cast<TButton*>(widget))
            if (const auto face = faceFor(*button, button->Source(), button->Caption(),
                                          button->size() - QSize(6, 0)))
                button->setFont(*face);
    }
}

} // namespace kelmo

// SPDX-License-Identifier: MIT
// The application icon: a wooden box on a storage ring with the boy beside it, drawn as
// vectors at each size so the small sizes stay crisp.
// own
#include "pictures.h"

namespace kelmo::paint {
namespace {

void drawCrate(Sketch& s) {
    const QColor wood(0xd08a48);
    s.shadow({29, 35}, 12, 3, 0.45);
    s.rect({19, 13, 20, 20}, 2, wood, 1.3);
    s.rect({21.8, 15.8, 14.4, 14.4}, 1, wood.darker(108), 0.9);
    s.limb({22.8, 29.2}, {35.2, 16.8}, 2.2, wood.lighter(108));
    s.gloss({24, 16}, 4, 1.6, 0.45);
}

} // namespace

void drawIcon(QPainter& painter, int size) {
    painter.fillRect(0, 0, size, size, Qt::transparent);
    Sketch s(painter);
    s.setTransform(QTransform::fromScale(size / 48.0, size / 48.0));
    s.rect({1.5, 1.5, 45, 45}, 9, QColor(0x9ad8f5), 1.2);
    s.gloss({16, 10}, 14, 6, 0.45);
    s.ellipse({29, 25}, 16, 16, QColor(0xd83a4a), 1.2);
    s.ellipse({29, 25}, 11.5, 11.5, QColor(0xe8f6ff), 1);
    drawCrate(s);
    s.setTransform(
        QTransform::fromScale(size / 48.0, size / 48.0).translate(-4, 21).scale(0.54, 0.54));
    drawPerson(s, themeLooks()[0].person, Facing::Right); // the boy of theme 1
}

} // namespace kelmo::paint

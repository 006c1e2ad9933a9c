// SPDX-License-Identifier: MIT
// The cat of the cat theme: sits facing us, turns its back with the tail up, walks in profile.
// own
#include "pictures.h"

namespace kelmo::paint {
namespace {

// Draws the cat on a 48-unit tile from the front, from behind or in profile. drawCat sets up the
// mirroring, lays the shadow and hands over to one pose. The poses paint from back to front,
// beginning with the tail, and share the helpers for tail and ears. Coat, eye and collar colours
// come from the CatLook, while the colours kept here are the same for every cat.
const QColor pink(0xf4a0b0);
const QColor whisker(60, 50, 50, 170);

// Call it before the body: in all three poses the tail starts inside the body's ellipse, which
// then hides the root. The tip has no outline, so it blends into the stroke.
void drawTail(Sketch& s, const CatLook& look, QPointF from, QPointF c1, QPointF c2, QPointF to) {
    QPainterPath tail(from);
    tail.cubicTo(c1, c2, to);
    s.stroke(tail, 6, ink(look.fur));
    s.stroke(tail, 3.8, look.fur);
    s.ellipse(to, 2.2, 2.2, look.stripes, 0);
}

// Call it before the head, which covers the ear's base.
void drawEar(Sketch& s, const CatLook& look, QPointF a, QPointF tip, QPointF b, bool inner) {
    s.shape(polygonPath({a, tip, b}), look.fur);
    // The pink corners are blends of the ear's own corners, so they follow its shape. For the
    // front view's left ear, (12.5, 15), (14, 3.5) and (21.5, 9.5) give about (13.7, 12.1), (15.5,
    // 4.7) and (20.2, 10.3).
    if (inner)
        s.flat(polygonPath({a * 0.75 + tip * 0.25 + QPointF(0.8, 0), tip * 0.8 + b * 0.2,
                            b * 0.85 + a * 0.15}),
               pink);
}

// Iris, pupil and glint are stacked in this order. The glint has a fixed offset, so both eyes of
// the front view seem lit from the same side.
void drawEye(Sketch& s, const CatLook& look, QPointF at) {
    s.ellipse(at, 2.5, 3, look.eyes, 0.9);
    s.flatEllipse(at + QPointF(0, 0.2), 1.2, 2.4, QColor(0x1a1418));
    s.flatEllipse(at + QPointF(-0.8, -1), 0.8, 0.9, Qt::white);
}

void drawFront(Sketch& s, const CatLook& look) {
    drawTail(s, look, {32, 40}, {42, 40}, {43, 30}, {38, 26});
    s.ellipse({24, 35}, 10.5, 8.2, look.fur);
    s.flatEllipse({24, 36.5}, 5.8, 5.8, look.belly);
    for (const qreal x : {20, 28})
        s.ellipse({x, 42}, 3.3, 2.2, look.belly, 0.9);
    drawEar(s, look, {12.5, 15}, {14, 3.5}, {21.5, 9.5}, true);
    drawEar(s, look, {35.5, 15}, {34, 3.5}, {26.5, 9.5}, true);
    s.ellipse({24, 18.5}, 13, 10.5, look.fur);
    // The stripes lean towards the middle: 20.5 ends at 21.2, 27.5 at 26.8, and 24 stays upright.
    // The list says 24.0 because its elements must share one type.
    for (const qreal x : {20.5, 24.0, 27.5})
        s.line({x, 8.8}, {x + (24 - x) * 0.2, 12.4}, 1.4, look.stripes);
    // The two pads overlap between x 23.5 and 24.5 and form one muzzle, with nose and mouth on
    // top.
    s.flatEllipse({21.5, 23}, 3, 2.3, look.belly);
    s.flatEllipse({26.5, 23}, 3, 2.3, look.belly);
    drawEye(s, look, {18.5, 17.8});
    drawEye(s, look, {29.5, 17.8});
    s.shape(polygonPath({{22.6, 20.6}, {25.4, 20.6}, {24, 22.2}}), pink, 0.6);
    QPainterPath mouth({21.8, 23.4});
    mouth.quadTo({23, 24.8}, {24, 22.8});
    mouth.quadTo({25, 24.8}, {26.2, 23.4});
    s.stroke(mouth, 0.8, ink(look.fur));
    // A side of -1 or 1 mirrors whiskers and cheeks about x 24: the upper whisker runs from 19 to
    // 11 on the left and from 29 to 37 on the right.
    for (const qreal side : {-1.0, 1.0}) {
        s.line({24 + side * 5, 22.4}, {24 + side * 13, 21}, 0.6, whisker);
        s.line({24 + side * 5, 23.8}, {24 + side * 12.5, 25}, 0.6, whisker);
        s.flatEllipse({24 + side * 8.5, 21.8}, 1.8, 1.1, QColor(255, 120, 130, 100));
    }
    // The head reaches down to y 29 and would hide most of the collar, so the collar comes after
    // it.
    s.rect({16.5, 27.2, 15, 2.8}, 1.4, look.collar, 0.8);
    s.ellipse({24, 31}, 2.1, 2.1, QColor(0xf6c632), 0.8);
}

// Uses the same body, head and ear positions as the front view, so the cat keeps its outline when
// it turns round.
void drawBack(Sketch& s, const CatLook& look) {
    drawTail(s, look, {29, 37}, {38, 33}, {33, 19}, {39, 13});
    s.ellipse({24, 35}, 10.5, 8.2, look.fur);
    for (const qreal y : {31, 35, 39}) {
        QPainterPath band({17, y});
        band.quadTo({24, y + 2.2}, {31, y});
        s.stroke(band, 1.4, look.stripes);
    }
    for (const qreal x : {19.5, 28.5})
        s.ellipse({x, 42.3}, 3, 1.8, look.fur);
    drawEar(s, look, {12.5, 15}, {14, 3.5}, {21.5, 9.5}, false);
    drawEar(s, look, {35.5, 15}, {34, 3.5}, {26.5, 9.5}, false);
    s.ellipse({24, 18.5}, 13, 10.5, look.fur);
    for (const qreal y : {11.5, 15.5, 19.5}) {
        QPainterPath band({18, y});
        band.quadTo({24, y + 2}, {30, y});
        s.stroke(band, 1.4, look.stripes);
    }
    s.rect({15, 26.4, 18, 2.8}, 1.4, look.collar, 0.8);
}

// The profile faces left. Depth comes from the order: the far legs, in darker fur, go before the
// body, and the near legs after it.
void drawSide(Sketch& s, const CatLook& look) {
    drawTail(s, look, {37, 30}, {45, 27}, {44, 17}, {40.5, 12.5});
    const QColor far = QColor(look.fur).darker(115);
    s.limb({31, 34}, {32, 41.5}, 3.8, far);
    s.limb({21, 34}, {22, 41.5}, 3.8, far);
    s.ellipse({27, 31}, 12, 7.6, look.fur);
    s.flatEllipse({25, 35.5}, 8, 2.6, look.belly);
    for (const qreal x : {27, 31, 35}) {
        QPainterPath band({x, 23.8});
        band.quadTo({x + 1.5, 27}, {x + 0.8, 30});
        s.stroke(band, 1.5, look.stripes);
    }
    s.limb({35.5, 34}, {36, 41.5}, 3.8, look.fur);
    s.limb({18, 34}, {17, 41.5}, 3.8, look.fur);
    // Paws go on the near legs alone.
    for (const qreal x : {16.5, 36.3})
        s.ellipse({x, 42}, 2.6, 1.5, look.belly, 0.8);
    // The far ear comes first and shows no pink; the near ear may then overlap it.
    drawEar(s, look, {17, 11}, {20.5, 2.5}, {23.5, 11.5}, false);
    drawEar(s, look, {10, 14}, {11.5, 3.5}, {18, 9.5}, true);
    s.ellipse({15.5, 19.5}, 10, 9, look.fur);
    for (const qreal x : {17.0, 20.5})
        s.line({x, 11}, {x + 0.4, 14.2}, 1.3, look.stripes);
    s.flatEllipse({9, 23}, 3.6, 2.7, look.belly);
    drawEye(s, look, {11.5, 18.2});
    s.shape(polygonPath({{5.6, 20.2}, {7.8, 20.4}, {6.4, 22}}), pink, 0.6);
    s.line({9, 23}, {1.5, 21.8}, 0.6, whisker);
    s.line({9, 24.2}, {2, 25.6}, 0.6, whisker);
    s.flatEllipse({14.5, 22.5}, 1.8, 1.1, QColor(255, 120, 130, 100));
    s.shape(polygonPath({{18.5, 25.4}, {21.5, 24.2}, {24, 28.4}, {21, 29.4}}), look.collar, 0.8);
    s.ellipse({21.2, 30}, 2, 2, QColor(0xf6c632), 0.8);
}

} // namespace

void drawCat(Sketch& s, const CatLook& look, Facing facing) {
    // drawSide looks left, so Right is the same drawing mirrored. This must come before the shadow
    // and the pose to affect both.
    if (facing == Facing::Right) s.mirror(24);
    s.shadow({25, 43.5}, 15, 3.6);
    switch (facing) {
    case Facing::Down:
        drawFront(s, look);
        break;
    case Facing::Up:
        drawBack(s, look);
        break;
    // Left and Right both end up here.
    default:
        drawSide(s, look);
        break;
    }
}

} // namespace kelmo::paint

// SPDX-License-Identifier: MIT
// Walls fill their whole tile with a dark backing, so a run of wall tiles reads as one
// solid barrier and the lighter boxes and figures stand out against it. A wall that carries a
// motif carves or embosses it into a block of the wall's own colour, so it never looks like
// something to pick up.
// own
#include "pictures.h"

// Qt
#include <QPainterPathStroker>

// std
#include <cmath>

namespace kelmo::paint {
namespace {

QPainterPath tilePath() {
    QPainterPath path;
    path.addRect(0, 0, 48, 48);
    return path;
}

void drawIceBlock(Sketch& s, const Palette& c) {
    const QColor ice(c.wall);
    s.flat(tilePath(), c.wallBack);
    s.rect({1.5, 1.5, 45, 45}, 5, ice, 1.2);
    s.rect({7, 7, 34, 34}, 3, ice.lighter(108), 0);
    s.line({4, 4.5}, {43, 4.5}, 1.6, alpha(Qt::white, 0.85)); // lit top and left rims
    s.line({4.5, 4}, {4.5, 43}, 1.6, alpha(Qt::white, 0.7));
    for (const qreal x : {12.0, 20.0})
        s.line({x, 36}, {x + 16, 12}, 2.2, alpha(c.wallDetail, 0.55));
    QPainterPath crack({33, 38});
    crack.lineTo({36, 33});
    crack.lineTo({34.5, 30});
    crack.moveTo({36, 33});
    crack.lineTo({40, 32});
    s.stroke(crack, 0.7, alpha(QColor(c.wallBack), 0.8));
    s.flat(starPath({13, 12}, 3, 0.8), Qt::white);
}

// A raised stone block that fills its tile: lit bevels on the top and left, shaded ones on the
// right and bottom, and a dark seam round it, so that a run of blocks reads as one solid wall
// whatever is carved into it.
void drawBlock(Sketch& s, QColor face, QColor back) {
    s.flat(tilePath(), back);
    s.flat(polygonPath({{1, 1}, {47, 1}, {42, 6}, {6, 6}, {6, 42}, {1, 47}}), face.lighter(135));
    s.flat(polygonPath({{47, 1}, {47, 47}, {1, 47}, {6, 42}, {42, 42}, {42, 6}}), face.darker(145));
    QPainterPath top;
    top.addRect(6, 6, 36, 36);
    s.vertical(top, face.lighter(108), face.darker(110));
    s.stroke(roundRectPath({0.5, 0.5, 47, 47}, 1.5), 1, ink(back));
}

// A motif cut into a block: a dark groove whose lower edge catches the light.
void carve(Sketch& s, const QPainterPath& motif, QColor face) {
    s.flat(motif.translated(0.8, 0.9), face.lighter(150));
    s.flat(motif, face.darker(150));
}

// A motif standing out of a block: lit above and left, shaded below and right.
void emboss(Sketch& s, const QPainterPath& motif, QColor face) {
    s.flat(motif.translated(-0.7, -0.7), face.lighter(150));
    s.flat(motif.translated(0.8, 0.8), face.darker(155));
    s.flat(motif, face.lighter(112));
}

QPainterPath strokePath(const QPainterPath& path, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

void drawFishBone(Sketch& s, const Palette& c) {
    const QColor stone(c.wall);
    drawBlock(s, stone, c.wallBack);
    QPainterPath bones({10, 24});
    bones.lineTo({36, 24});
    for (qreal x = 16; x <= 31; x += 5) {
        bones.moveTo({x + 2, 15.5});
        bones.lineTo({x, 24});
        bones.lineTo({x + 2, 32.5});
    }
    QPainterPath fish = strokePath(bones, 2.2);
    fish.addPath(polygonPath({{35, 24}, {41, 17.5}, {39.5, 24}, {41, 30.5}})); // tail fin
    QPainterPath head({14, 24});
    head.cubicTo({12, 16.5}, {7, 17.5}, {6.5, 24});
    head.cubicTo({7, 30.5}, {12, 31.5}, {14, 24});
    fish.addPath(head);
    fish.setFillRule(Qt::WindingFill);
    carve(s, fish.simplified(), stone);
}

void drawFusuma(Sketch& s, const Palette& c) {
    const QColor wood(c.wallDetail), paper(c.wall);
    s.flat(tilePath(), wood);
    s.rect({0.5, 0.5, 47, 47}, 1, wood, 1);
    s.vertical(roundRectPath({4.5, 4.5, 39, 39}, 0.5), paper.lighter(104), paper.darker(108));
    for (const qreal x : {14.0, 24.0, 34.0})
        s.line({x, 4}, {x, 44}, 1.4, wood.lighter(120));
    for (const qreal y : {14.0, 24.0, 34.0})
        s.line({4, y}, {44, y}, 1.4, wood.lighter(120));
    s.line({4.5, 4.5}, {43.5, 4.5}, 1, ink(wood)); // the frame's shadow on the paper
    s.line({4.5, 4.5}, {4.5, 43.5}, 1, ink(wood));
    s.line({1.5, 1.5}, {46.5, 1.5}, 0.8, wood.lighter(150));
}

void drawFirTree(Sketch& s, const Palette& c) {
    s.vertical(tilePath(), QColor(c.wallBack).lighter(120), QColor(c.wallBack));
    s.flatEllipse({24, 46}, 22, 5, QColor(0xe8f0f8));
    s.rect({21, 36, 6, 10}, 1, QColor(0x6d4428), 0.9);
    const QColor needles(c.wall);
    for (int tier = 0; tier < 3; ++tier) {
        const qreal top = 1.5 + tier * 9.5, bottom = 21 + tier * 9, half = 10 + tier * 5.5;
        QPainterPath branch({24, top});
        branch.lineTo({24 + half, bottom});
        branch.quadTo({24, bottom + 3}, {24 - half, bottom});
        branch.closeSubpath();
        s.shape(branch, needles.darker(100 + tier * 6));
        QPainterPath cap({24, top + 0.5});
        cap.lineTo({24 + half * 0.45, top + (bottom - top) * 0.45});
        cap.quadTo({24, top + (bottom - top) * 0.6},
                   {24 - half * 0.45, top + (bottom - top) * 0.45});
        cap.closeSubpath();
        s.shape(cap, c.wallDetail, 0.6);
    }
}

void drawHouse(Sketch& s, const Palette& c) {
    s.vertical(tilePath(), QColor(c.wallBack).lighter(115), QColor(c.wallBack));
    s.flat(starPath({7, 7}, 2, 0.8), QColor(0xfff3b0));
    s.rect({31, 3, 6, 12}, 0.5, QColor(0x8a3a2a), 0.9); // chimney
    s.rect({5, 21, 38, 25}, 1, c.wall);
    for (const qreal y : {26.0, 31.0, 36.0, 41.0})
        s.line({5.6, y}, {42.4, y}, 0.7, ink(c.wall));
    s.shape(polygonPath({{1, 23}, {24, 4}, {47, 23}}), QColor(0xc83232));
    QPainterPath snowCap({3.5, 20.5});
    snowCap.lineTo({24, 4});
    snowCap.lineTo({44.5, 20.5});
    snowCap.quadTo({38, 17}, {34, 19});
    snowCap.quadTo({28, 13}, {22, 17});
    snowCap.quadTo({12, 14}, {3.5, 20.5});
    s.shape(snowCap, QColor(0xf6f9fc), 0.8);
    s.rect({11, 27, 11, 10}, 1, c.wallDetail, 1);
    s.line({16.5, 27.5}, {16.5, 36.5}, 1, ink(c.wall));
    s.line({11.5, 32}, {21.5, 32}, 1, ink(c.wall));
    s.rect({28, 29, 9, 17}, 1.5, QColor(0x6a3a22), 1); // door
    s.flatEllipse({34.5, 38}, 0.9, 0.9, QColor(0xf0c040));
}

void drawClock(Sketch& s, const Palette& c) {
    const QColor stone(c.wall), gold(c.wallDetail);
    drawBlock(s, stone, c.wallBack);
    QPainterPath face = strokePath(ellipsePath({24, 24}, 13, 13), 2.6);
    face.addPath(ellipsePath({24, 8.5}, 2.4, 2.4)); // the winding crown
    for (int hour = 0; hour < 12; hour += 3) {
        const QTransform turn = QTransform().rotate(30 * hour);
        QPainterPath mark(QPointF(24, 24) + turn.map(QPointF(0, -9.5)));
        mark.lineTo(QPointF(24, 24) + turn.map(QPointF(0, -7)));
        face.addPath(strokePath(mark, 1.8));
    }
    face.setFillRule(Qt::WindingFill);
    emboss(s, face.simplified(), stone);
    QPainterPath hands({19.5, 19.5});
    hands.lineTo({24, 24});
    hands.lineTo({30, 18});
    carve(s, strokePath(hands, 1.6), stone);
    s.flatEllipse({24, 24}, 1.6, 1.6, gold); // the hands' pin, inlaid in gold
}

void drawTree(Sketch& s, const Palette& c) {
    s.vertical(tilePath(), QColor(c.wallBack).lighter(112), QColor(c.wallBack));
    QPainterPath trunk({18, 47});
    trunk.quadTo({21.5, 36}, {20.5, 26});
    trunk.lineTo({27.5, 26});
    trunk.quadTo({26.5, 36}, {30, 47});
    trunk.closeSubpath();
    s.shape(trunk, c.wallDetail);
    const QColor leaves(c.wall);
    s.shape(blobPath({{12, 22}, {36, 22}, {17, 11}, {31, 11}, {24, 7}, {24, 20}}, 11, 10), leaves);
    for (const QPointF& light : {QPointF(15, 9), QPointF(25, 5), QPointF(10, 19)})
        s.flatEllipse(light, 4.5, 2.8, alpha(leaves.lighter(135), 0.8));
    for (const QPointF& shade : {QPointF(32, 26), QPointF(20, 27), QPointF(38, 16)})
        s.flatEllipse(shade, 4, 2.2, alpha(leaves.darker(125), 0.7));
}

} // namespace

void drawWall(Sketch& s, const ThemeLook& theme) {
    const Palette& c = theme.colours;
    switch (theme.wall) {
    case WallKind::IceBlock:
        drawIceBlock(s, c);
        break;
    case WallKind::FishBone:
        drawFishBone(s, c);
        break;
    case WallKind::Fusuma:
        drawFusuma(s, c);
        break;
    case WallKind::FirTree:
        drawFirTree(s, c);
        break;
    case WallKind::House:
        drawHouse(s, c);
        break;
    case WallKind::Clock:
        drawClock(s, c);
        break;
    case WallKind::Tree:
        drawTree(s, c);
        break;
    }
}

} // namespace kelmo::paint

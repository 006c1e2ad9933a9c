// SPDX-License-Identifier: MIT
// own
#include "sketch.h"

// Qt
#include <QLinearGradient>
#include <QRadialGradient>

// std
#include <cmath>

namespace kelmo::paint {

// Maps paths from local units to painter coordinates and paints them there, with light from the
// top-left. The path builders feed the drawing methods, which place the path through the
// transform, set pen and brush afresh and draw. Box-based gradients are measured on the placed
// path, so a mirrored figure keeps its light direction. The painter is held by reference and must
// outlive the sketch, and any transform of its own applies on top. The colour helpers and the
// number generator at the end touch no painter.
Sketch::Sketch(QPainter& painter) : painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing, true);
}

// Multiplies from the left, so the flip happens in local units before the existing transform. With
// x = 24, a point at 10 lands on 38; a second call with the same x cancels the first.
void Sketch::mirror(qreal x) {
    transform_ = QTransform(-1, 0, 0, 1, 2 * x, 0) * transform_;
}

qreal Sketch::scale() const {
    // Paths are mapped before drawing, so pen widths need this factor to grow with them. A mirror
    // makes the determinant negative, hence the abs: doubling plus a mirror gives -4, and the
    // factor is still 2.
    return std::sqrt(std::abs(transform_.determinant()));
}

void Sketch::shape(const QPainterPath& path, QColor fill, qreal outline) {
    const QPainterPath placed = place(path);
    const QRectF box = placed.boundingRect();
    QLinearGradient light(box.topLeft(), box.bottomRight());
    light.setColorAt(0.0, fill.lighter(128));
    light.setColorAt(0.45, fill);
    light.setColorAt(1.0, fill.darker(122));
    painter_.setBrush(light);
    if (outline > 0) {
        // The pen straddles the edge, so an outline of 1.1 reaches 0.55 units beyond the path.
        painter_.setPen(
            QPen(ink(fill), outline * scale(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        painter_.setPen(Qt::NoPen);
    }
    painter_.drawPath(placed);
}

void Sketch::ellipse(QPointF centre, qreal rx, qreal ry, QColor fill, qreal outline) {
    shape(ellipsePath(centre, rx, ry), fill, outline);
}

void Sketch::rect(const QRectF& rect, qreal radius, QColor fill, qreal outline) {
    shape(roundRectPath(rect, radius), fill, outline);
}

void Sketch::flat(const QPainterPath& path, QColor fill) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(fill);
    painter_.drawPath(place(path));
}

void Sketch::flatEllipse(QPointF centre, qreal rx, qreal ry, QColor fill) {
    flat(ellipsePath(centre, rx, ry), fill);
}

void Sketch::vertical(const QPainterPath& path, QColor top, QColor bottom) {
    const QPainterPath placed = place(path);
    const QRectF box = placed.boundingRect();
    QLinearGradient fade(box.topLeft(), box.bottomLeft());
    fade.setColorAt(0, top);
    fade.setColorAt(1, bottom);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(fade);
    painter_.drawPath(placed);
}

// The border is a wider ink stroke laid underneath, so it must be drawn first. For width 5 the ink
// is 7.2 wide and shows 1.1 on each side and round the ends.
void Sketch::limb(QPointF from, QPointF to, qreal width, QColor colour, bool outlined) {
    if (outlined) line(from, to, width + 2.2, ink(colour));
    line(from, to, width, colour);
}

void Sketch::line(QPointF from, QPointF to, qreal width, QColor colour) {
    QPainterPath path(from);
    path.lineTo(to);
    stroke(path, width, colour);
}

void Sketch::stroke(const QPainterPath& path, qreal width, QColor colour) {
    painter_.setPen(QPen(colour, width * scale(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this, a brush left by an earlier call would fill the area an open path encloses.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(place(path));
}

void Sketch::shadow(QPointF centre, qreal rx, qreal ry, qreal strength) {
    const QPainterPath placed = place(ellipsePath(centre, rx, ry));
    const QRectF box = placed.boundingRect();
    // A radial gradient is circular, so a circle as wide as the box is drawn and squashed about
    // its centre: 16 by 4 radii give a vertical factor of 0.25. The width is a divisor, so rx must
    // not be 0.
    QRadialGradient soft(box.center(), box.width() / 2);
    soft.setColorAt(0, QColor(20, 20, 40, int(255 * strength)));
    soft.setColorAt(0.6, QColor(20, 20, 40, int(180 * strength)));
    soft.setColorAt(1, QColor(20, 20, 40, 0));
    // The squash changes the painter's own transform, which must be put back for later shapes.
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(soft);
    painter_.translate(box.center());
    painter_.scale(1, box.height() / box.width());
    painter_.translate(-box.center());
    const qreal r = box.width() / 2;
    painter_.drawEllipse(box.center(), r, r);
    painter_.restore();
}

void Sketch::gloss(QPointF centre, qreal rx, qreal ry, qreal strength) {
    const QPainterPath placed = place(ellipsePath(centre, rx, ry));
    const QRectF box = placed.boundingRect();
    // The gradient stays round and the ellipse cuts it off. With radii 6 and 2, the top edge still
    // has two thirds of the peak opacity.
    QRadialGradient shine(box.center(), std::max(box.width(), box.height()) / 2);
    shine.setColorAt(0, QColor(255, 255, 255, int(255 * strength)));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(shine);
    painter_.drawPath(placed);
}

QColor ink(QColor fill) {
    QColor dark = fill.toHsl();
    const qreal light = dark.lightnessF();
    // Greys report a hue of -1, which is replaced by 0. The lightness floor of 0.08 keeps the ink
    // of a black fill just above black, and the result is opaque whatever the fill's alpha.
    dark.setHslF(dark.hslHueF() < 0 ? 0 : dark.hslHueF(),
                 std::min(1.0, dark.hslSaturationF() * 0.8), std::max(0.08, light * 0.38));
    return dark.toRgb();
}

QColor mix(QColor a, QColor b, qreal t) {
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// Replaces the alpha the colour had rather than multiplying it; a must lie in 0 to 1.
QColor alpha(QColor colour, qreal a) {
    colour.setAlphaF(a);
    return colour;
}

QPainterPath ellipsePath(QPointF centre, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath roundRectPath(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Adds the closing edge, so that an outline runs all the way round.
    path.closeSubpath();
    return path;
}

QPainterPath blobPath(std::initializer_list<QPointF> centres, qreal rx, qreal ry) {
    QPainterPath blob;
    for (const QPointF& centre : centres)
        blob = blob.united(ellipsePath(centre, rx, ry));
    return blob;
}

QPainterPath starPath(QPointF centre, qreal outer, qreal inner) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Points are 36 degrees apart, starting straight up because y grows downwards. Even ones
        // take the outer radius, odd ones the inner.
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const qreal r = i % 2 == 0 ? outer : inner;
        star << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(star);
    path.closeSubpath();
    return path;
}

// A state of 0 would stay 0 for ever, so the constructor adds 1: seed 0 starts at 1 and first
// returns 270369.
std::uint32_t Dice::next() {
    // xorshift32: tiny, fast and the same everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// The fraction has 100000 steps, from 0 to 0.99999. A draw of 270369 gives 0.70369, so uniform(0,
// 10) returns 7.0369.
qreal Dice::uniform(qreal low, qreal high) {
    return low + (high - low) * (next() % 100000) / 100000.0;
}

} // namespace kelmo::paint

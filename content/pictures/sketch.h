// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

// std
#include <cstdint>
#include <initializer_list>

namespace kelmo::paint {

// The house style of every picture: light falls from the top-left, each shape gets a soft
// gradient and a coloured ink outline, things stand on a soft shadow. Shapes are given in local
// units (a tile is 48 x 48) and placed by the sketch's transform; gradients are laid out after
// placing, so a mirrored figure is still lit from the top-left.
class Sketch {
public:
    explicit Sketch(QPainter& painter);

    QPainter& painter() { return painter_; }
    const QTransform& transform() const { return transform_; }
    void setTransform(const QTransform& transform) { transform_ = transform; }
    // Flips the following shapes around the vertical line x (for the right-facing poses).
    void mirror(qreal x);

    // Shaded, outlined shape; outline 0 draws none.
    void shape(const QPainterPath& path, QColor fill, qreal outline = 1.1);
    void ellipse(QPointF centre, qreal rx, qreal ry, QColor fill, qreal outline = 1.1);
    void rect(const QRectF& rect, qreal radius, QColor fill, qreal outline = 1.1);
    // Plain fill without shading or outline (details, textures).
    void flat(const QPainterPath& path, QColor fill);
    void flatEllipse(QPointF centre, qreal rx, qreal ry, QColor fill);
    // Fill with a gradient running from top to bottom of the placed shape.
    void vertical(const QPainterPath& path, QColor top, QColor bottom);
    // Thick rounded stroke with an ink border, for arms, legs, bones and handles.
    void limb(QPointF from, QPointF to, qreal width, QColor colour, bool outlined = true);
    void line(QPointF from, QPointF to, qreal width, QColor colour);
    void stroke(const QPainterPath& path, qreal width, QColor colour);
    // Soft ground shadow and glossy highlight.
    void shadow(QPointF centre, qreal rx, qreal ry, qreal strength = 0.35);
    void gloss(QPointF centre, qreal rx, qreal ry, qreal strength = 0.7);

    QPainterPath place(const QPainterPath& path) const { return transform_.map(path); }

private:
    qreal scale() const;
    QPainter& painter_;
    QTransform transform_;
};

// Outline colour for a fill: the same hue, much darker.
QColor ink(QColor fill);
QColor mix(QColor a, QColor b, qreal t);
QColor alpha(QColor colour, qreal a);

QPainterPath ellipsePath(QPointF centre, qreal rx, qreal ry);
QPainterPath roundRectPath(const QRectF& rect, qreal radius);
QPainterPath polygonPath(std::initializer_list<QPointF> points);
// One outline round a cluster of ellipses: clouds, beards, tree crowns.
QPainterPath blobPath(std::initializer_list<QPointF> centres, qreal rx, qreal ry);
// A five-pointed star, for sparkles and badges.
QPainterPath starPath(QPointF centre, qreal outer, qreal inner);

// Small deterministic generator for textures: same seed, same pictures on every build.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    std::uint32_t next();
    qreal uniform(qreal low, qreal high);

private:
    std::uint32_t state_;
};

} // namespace kelmo::paint

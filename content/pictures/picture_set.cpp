// SPDX-License-Identifier: MIT
// own
#include "picture_set.h"
#include "pictures.h"
#include "display/english_banners.h"
#include "display/theme_table.h"

// std
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace kelmo::paint {
namespace {

// Tiles that show a figure or a box stand on the theme's floor, so they sit in the board
// without a seam.
void onFloor(QPainter& painter, const ThemeLook& theme, const std::function<void(Sketch&)>& draw) {
    Sketch floor(painter);
    drawFloor(floor, theme);
    Sketch object(painter);
    draw(object);
}

void drawHero(Sketch& s, const ThemeLook& theme, Facing facing) {
    if (theme.hero == Hero::Cat)
        drawCat(s, theme.cat, facing);
    else
        drawPerson(s, theme.person, facing);
}

// The solid part of a figure (its soft shadow and fine whiskers left out), grown by `radius` pixels
// with a soft edge and filled with one colour.
QImage grownSilhouette(const QImage& figure, int radius, QColor colour) {
    const int w = figure.width(), h = figure.height();
    std::vector<bool> solid(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            solid[std::size_t(y) * w + x] = qAlpha(figure.pixel(x, y)) >= 200;
    QImage grown(figure.size(), QImage::Format_ARGB32);
    grown.fill(Qt::transparent);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double nearest = radius + 1;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    if (solid[std::size_t(sy) * w + sx])
                        nearest = std::min(nearest, std::hypot(double(dx), double(dy)));
                }
            const double cover = std::clamp(radius + 0.5 - nearest, 0.0, 1.0);
            if (cover > 0) grown.setPixelColor(x, y, alpha(colour, cover));
        }
    return grown;
}

// The hero in a dark outline round his whole figure, so that he stands out from every floor,
// light or busy. Drawn four times as large and then reduced, so the outline's edge stays soft.
void drawOutlinedHero(QPainter& painter, const ThemeLook& theme, Facing facing) {
    constexpr int fine = 4;
    constexpr int outlineWidth = 6; // a pixel and a half of the tile
    const QColor outline(0x2e2236);
    QImage figure(tileSize * fine, QImage::Format_ARGB32_Premultiplied);
    figure.fill(Qt::transparent);
    {
        QPainter layer(&figure);
        layer.scale(fine, fine);
        Sketch s(layer);
        drawHero(s, theme, facing);
    }
    QImage outlined = grownSilhouette(figure, outlineWidth, outline)
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter layer(&outlined);
        layer.drawImage(0, 0, figure);
    }
    painter.drawImage(QPoint(0, 0),
                      outlined.scaled(tileSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

static_assert(slotCount == PictureCount, "a theme row draws every picture the game loads");

QString pictureFile(const ThemeLook& theme, Slot slot) {
    // The game's names carry the folder separator in front.
    return QString::fromUtf8(Themes[theme.number].pictures[slot] + 1);
}

Picture pictureFor(const ThemeLook& theme, Slot slot) {
    const QString name = pictureFile(theme, slot);
    switch (slot) {
    case Cleared:
        return {name, bannerSize, drawClearedBanner};
    case GameOver:
        return {name, bannerSize, drawGameOverBanner};
    case Panel:
        return {name, panelSize, [name](QPainter& p) { drawPanel(p, name); }};
    case ManLeft:
    case ManUp:
    case ManRight:
    case ManDown: {
        const auto facing = static_cast<Facing>(slot - ManLeft);
        return {name, tileSize, [&theme, facing](QPainter& p) {
                    Sketch floor(p);
                    drawFloor(floor, theme);
                    drawOutlinedHero(p, theme, facing);
                }};
    }
    case Wall:
        return {name, tileSize, [&theme](QPainter& p) {
                    Sketch s(p);
                    drawWall(s, theme);
                }};
    case Box:
        return {name, tileSize, [&theme](QPainter& p) {
                    onFloor(p, theme, [&](Sketch& s) { drawBox(s, theme); });
                }};
    case Goal:
        return {name, tileSize, [&theme](QPainter& p) {
                    Sketch s(p);
                    drawGoal(s, theme);
                }};
    case Floor:
        return {name, tileSize, [&theme](QPainter& p) {
                    Sketch s(p);
                    drawFloor(s, theme);
                }};
    }
    return {};
}

std::vector<Picture> allPictures() {
    std::vector<Picture> pictures;
    std::set<QString> seen;
    for (const ThemeLook& theme : themeLooks()) {
        for (int slot = 0; slot < slotCount; ++slot) {
            Picture picture = pictureFor(theme, static_cast<Slot>(slot));
            if (seen.insert(picture.fileName.toLower()).second)
                pictures.push_back(std::move(picture));
        }
    }
    // The game's names carry the folder separator in front.
    pictures.push_back(
        {QString::fromUtf8(EnglishClearedPicture + 1), bannerSize, drawEnglishClearedBanner});
    pictures.push_back(
        {QString::fromUtf8(EnglishGameOverPicture + 1), bannerSize, drawEnglishGameOverBanner});
    return pictures;
}

QImage render(const Picture& picture) {
    QImage image(picture.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.draw(painter);
    painter.end();
    return image;
}

} // namespace kelmo::paint

// SPDX-License-Identifier: MIT
// own
#include "picture_set.h"
#include "pictures.h"
#include "display/theme_table.h"

// std
#include <set>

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
                    onFloor(p, theme, [&](Sketch& s) { drawHero(s, theme, facing); });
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

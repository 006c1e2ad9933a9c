// SPDX-License-Identifier: MIT
#pragma once

// own
#include "looks.h"
#include "sketch.h"

// Qt
#include <QPainter>
#include <QString>

namespace kelmo::paint {

// One routine per kind of object; each draws in tile units (48 x 48 unless said otherwise).
void drawPerson(Sketch& sketch, const PersonLook& look, Facing facing);
void drawCat(Sketch& sketch, const CatLook& look, Facing facing);
void drawWall(Sketch& sketch, const ThemeLook& theme);
void drawBox(Sketch& sketch, const ThemeLook& theme);
void drawFloor(Sketch& sketch, const ThemeLook& theme);
void drawGoal(Sketch& sketch, const ThemeLook& theme);

// Side-panel pictures, 121 x 81, by their file name.
void drawPanel(QPainter& painter, const QString& fileName);
// The completion and game-over banners, 128 x 72, in Japanese and in English.
void drawClearedBanner(QPainter& painter);
void drawGameOverBanner(QPainter& painter);
void drawEnglishClearedBanner(QPainter& painter);
void drawEnglishGameOverBanner(QPainter& painter);
// The application icon at any size: a box on a storage place with a small man.
void drawIcon(QPainter& painter, int size);

// The family used for the banners' text.
QString bannerFontFamily();

} // namespace kelmo::paint

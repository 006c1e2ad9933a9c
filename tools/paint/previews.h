// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QImage>

namespace kelmo::paint {

// Every theme's eleven pictures in a row, labelled with the theme number and menu caption.
QImage contactSheet();

// A small board per theme, laid out from the tiles as the game shows them.
QImage boardPreview();

// The application icon at one size, with a transparent background.
QImage icon(int size);

} // namespace kelmo::paint

// SPDX-License-Identifier: MIT
#pragma once
// English captions in one face. The layout names a Mincho face for a few controls, and Mincho sets
// Latin letters in a serif typewriter style beside the Gothic of every other caption. So a caption
// shown in English takes the layout's Gothic family at the layout's size, smaller where its control
// is too narrow for it; a caption shown as the game writes it keeps the layout's font and place.

// Qt
#include <QWidget>

namespace kelmo {

// Sets every label and button under `root` in the face of the caption it shows now.
void ShowCaptionFaces(QWidget& root);

} // namespace kelmo

// SPDX-License-Identifier: MIT
#pragma once
// The look of the man standing on a storage place, made from the theme's own pictures: the
// storage place, and over it the man, a little smaller, lifted off his floor, so that the storage
// place's ring shows round him. The picture files themselves are untouched.

// Qt
#include <QImage>

namespace kelmo {

// `man` is drawn on `floor`, as every man picture of a theme is: the pixels it shares with the
// floor are his background and give way to the storage place. A man picture drawn on something
// else keeps its whole tile, as before.
QImage manOnStorageLook(const QImage& man, const QImage& storagePlace, const QImage& floor);

} // namespace kelmo

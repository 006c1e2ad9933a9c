// SPDX-License-Identifier: MIT
#pragma once
// The look of a box standing on a storage place, made from the theme's own pictures: the box,
// framed in the storage place's strongest colour, with the storage place's mark as a badge in
// its lower right corner. The picture files themselves are untouched.

// Qt
#include <QImage>

namespace kelmo {

QImage storedBoxLook(const QImage& box, const QImage& storagePlace);

} // namespace kelmo

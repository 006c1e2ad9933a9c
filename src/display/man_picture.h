// SPDX-License-Identifier: MIT
#pragma once
// The picture the board shows for the man: his picture for the way he faces, or, with the mark
// of what stands on storage places shown, the same man drawn over the storage place he stands on.

// own
#include "platform/bitmap.h"

// std
#include <cstdint>

namespace kelmo {

class TKelmo;

// `slot` is one of the four man slots of the window's pictures; `code` the cell he stands on.
const TBitmap& ManPicture(const TKelmo& window, int slot, std::int32_t code);

} // namespace kelmo

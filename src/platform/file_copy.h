// SPDX-License-Identifier: MIT
#pragma once
// Copying a whole file byte for byte. Like every write of the game, the target is replaced
// atomically: a failed copy leaves it as it was.

// std
#include <string>

namespace kelmo {

// Native paths. InOutError when the source cannot be read or the target cannot be written.
void copyFileReplacing(const std::string& fromPath, const std::string& toPath);

} // namespace kelmo

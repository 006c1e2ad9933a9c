// SPDX-License-Identifier: MIT
#pragma once
// The small room the view tests play in, and letting the window's queued paints and updates run.

// Qt
#include <QCoreApplication>

// std
#include <string>
#include <vector>

namespace kelmo::testing {

inline const std::vector<std::string> Room = {
    "#######",
    "#@ $ .#",
    "#     #",
    "#######",
};

inline void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace kelmo::testing

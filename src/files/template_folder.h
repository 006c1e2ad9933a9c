// SPDX-License-Identifier: MIT
#pragma once
// Where the play folder template is, the one the player's folder was seeded from: it holds every
// maze as the game shipped it.

// std
#include <string>

namespace kelmo {

// The template folder: the one the launcher names (`launcherChoice`, its KELMO_TEMPLATE), else
// the one kept beside the program in `programFolder`, as the build tree and the installation
// lay it out. Empty when none holds a data folder.
std::string templateFolder(const std::string& launcherChoice, const std::string& programFolder);

} // namespace kelmo

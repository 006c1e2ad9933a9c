// SPDX-License-Identifier: MIT
#pragma once
// "import": every playable level of a text file becomes the next numbered maze file of a play
// folder, with its step limit from the solver; the settings file's maze count is raised once at
// the end. Nothing already in the folder is replaced.

// std
#include <ostream>
#include <string>

namespace kelmo {

struct ImportOptions {
    std::string folder = ".";      // the play folder; its data folder is made when missing
    double secondsPerLevel = 10.0; // a level not solved in time gets the highest step limit
};

struct ImportResult {
    int imported = 0;
    int skipped = 0;
    int firstNumber = 0; // number of the first new maze
};

// A summary line per level goes to `out`; skipped levels, warnings and the progress bar to
// `err`. Throws std::runtime_error (or the file errors of the game) before writing anything when
// the file cannot be read or a maze file it would write already exists.
ImportResult importLevels(const std::string& levelFile, const ImportOptions& options,
                          std::ostream& out, std::ostream& err);

} // namespace kelmo

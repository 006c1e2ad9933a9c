// SPDX-License-Identifier: MIT
#pragma once
// "import": every playable level of a text file becomes the next numbered maze file of a play
// folder, with its step limit from the solver's best solution; the settings file's maze count is
// raised once at the end. Nothing already in the folder is replaced, and the import is all or
// nothing: when any file cannot be written, the maze files it wrote are removed again.
//
// The file is read level by level (twice: once to check, once to import), so memory stays small
// whatever its size.

// std
#include <ostream>
#include <string>

namespace kelmo {

struct ImportOptions {
    std::string folder = ".";      // the play folder; its data folder is made when missing
    double secondsPerLevel = 10.0; // the solver's bound per level
    bool showProgress = false;     // a progress bar on `err` (only when it is a terminal)
};

struct ImportResult {
    int imported = 0;
    int skipped = 0;
    int firstNumber = 0; // number of the first new maze
};

// A line per imported level goes to `out` (its number, size, boxes, steps, whether they are
// proven fewest or only found, its step limit); skipped levels and warnings go to `err`. Throws
// std::runtime_error, with nothing imported, when the file cannot be read, a maze file it would
// write already exists, the maze count would leave 0 .. 1000, or a file cannot be written (the
// message names it).
ImportResult importLevels(const std::string& levelFile, const ImportOptions& options,
                          std::ostream& out, std::ostream& err);

} // namespace kelmo

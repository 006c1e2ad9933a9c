// SPDX-License-Identifier: MIT
// kelmo-solve: the fewest-steps solution of a maze file (.mzf) or of every level in a text file.
// own
#include "solve_command.h"

// std
#include <cstdlib>
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    double seconds = 60.0;
    const char* file = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (!file && argv[i][0] != '-')
            file = argv[i];
        else
            file = nullptr, i = argc;
    }
    if (!file || seconds <= 0) {
        std::cerr << "usage: kelmo-solve FILE [--seconds S]\n"
                     "FILE is a maze file (.mzf) or a file of levels in the text notation.\n"
                     "Moves: l u r d walk, L U R D push.\n";
        return 1;
    }
    return kelmo::runSolve(file, ".", seconds, std::cout, std::cerr);
}

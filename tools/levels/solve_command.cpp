// SPDX-License-Identifier: MIT
#include "solve_command.h"

// own
#include "level_source.h"
#include "solver/level_solver.h"

// std
#include <exception>
#include <iomanip>

namespace kelmo {

// Loads the mazes that the argument names, solves them one after another and prints a verdict for
// each. A failure to load ends the command with 1, while a maze that cannot be used or solved only
// sets the status to 2 and lets the rest go on. That status is never lowered again by a later
// success.
int runSolve(const std::string& argument, const std::string& folder, double seconds,
             std::ostream& out, std::ostream& err) {
    std::vector<NamedMaze> mazes;
    try {
        mazes = loadMazes(argument, folder);
    } catch (const std::exception& e) {
        err << "kelmo: " << e.what() << "\n";
        return 1;
    }
    int status = 0;
    for (const NamedMaze& m : mazes) {
        out << m.name << "\n";
        // This test must come before m.maze is dereferenced below; a maze with a problem never
        // gets that far.
        if (!m.problem.empty()) {
            out << "  skipped: " << m.problem << "\n";
            status = 2;
            continue;
        }
        LevelSolution s;
        LevelLimits limits;
        limits.seconds = seconds;
        try {
            // Building the board is inside the try as well, so an exception from it or from the
            // solver skips just this maze.
            s = solveLevel(Board::fromGrid(m.maze->MazeGrid, m.maze->GridWidth, m.maze->GridHeight),
                           limits);
        } catch (const std::exception& e) {
            out << "  skipped: " << e.what() << "\n";
            status = 2;
            continue;
        }
        switch (s.verdict) {
        // Both verdicts come with moves to print; only Fewest claims that no solution has fewer
        // steps.
        case Verdict::Fewest:
        case Verdict::Found:
            out << "  steps " << s.steps << ", pushes " << s.pushes
                << (s.verdict == Verdict::Fewest ? " (fewest steps)" : " (best found)") << "\n  "
                << s.moves << "\n";
            break;
        case Verdict::Unsolvable:
            out << "  no solution: no sequence of pushes stores every box\n";
            status = 2;
            break;
        case Verdict::NotFound:
            out << "  not solved: no solution found within " << seconds << " s\n";
            status = 2;
            break;
        }
        out << "  (" << s.positions << " positions, first solution after " << std::fixed
            << std::setprecision(2) << s.foundSeconds << " s, " << s.seconds << " s in all)\n"
            << std::defaultfloat;
    }
    return status;
}

} // namespace kelmo

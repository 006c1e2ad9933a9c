// SPDX-License-Identifier: MIT
#include "solve_command.h"

// own
#include "level_source.h"
#include "solver.h"

// std
#include <exception>
#include <iomanip>

namespace kelmo {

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
        if (!m.problem.empty()) {
            out << "  skipped: " << m.problem << "\n";
            status = 2;
            continue;
        }
        Solution s;
        SolveLimits limits;
        limits.seconds = seconds;
        try {
            s = solve(Board::fromGrid(m.maze->MazeGrid, m.maze->GridWidth, m.maze->GridHeight),
                      limits);
        } catch (const std::exception& e) {
            out << "  skipped: " << e.what() << "\n";
            status = 2;
            continue;
        }
        switch (s.outcome) {
        case SolveOutcome::Solved:
            out << "  steps " << s.steps << ", pushes " << s.pushes << "\n  " << s.moves << "\n";
            break;
        case SolveOutcome::NoSolution:
            out << "  no solution: no sequence of pushes stores every box\n";
            status = 2;
            break;
        case SolveOutcome::GaveUp:
            out << "  not proven: no solution found within " << seconds << " s\n";
            status = 2;
            break;
        }
        out << "  (" << s.positions << " positions, " << std::fixed << std::setprecision(2)
            << s.seconds << " s)\n"
            << std::defaultfloat;
    }
    return status;
}

} // namespace kelmo

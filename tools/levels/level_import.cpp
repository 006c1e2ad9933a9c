// SPDX-License-Identifier: MIT
#include "level_import.h"

// own
#include "files/record_files.h"
#include "level_source.h"
#include "platform/text_file.h"
#include "progress_bar.h"
#include "solver.h"
#include "step_limit.h"

// std
#include <filesystem>
#include <stdexcept>

namespace kelmo {
namespace {

struct Planned {
    const NamedMaze* source;
    int number;
    int stepLimit = HighestStepLimit;
};

std::string settingsFile(const std::string& folder) {
    return folder + "/data/S.txt";
}

// What the solver found, for the summary line; warns when the limit is a guess.
std::string judge(const Planned& p, const Solution& s, double seconds, std::ostream& err) {
    switch (s.outcome) {
    case SolveOutcome::Solved:
        return std::to_string(s.steps) + " steps";
    case SolveOutcome::NoSolution:
        err << "warning: " << p.source->name << " has no solution; maze " << p.number
            << " gets the step limit " << HighestStepLimit << "\n";
        return "no solution";
    case SolveOutcome::GaveUp:
        break;
    }
    err << "warning: " << p.source->name << " was not solved within " << seconds << " s; maze "
        << p.number << " gets the step limit " << HighestStepLimit << "\n";
    return "not proven";
}

} // namespace

ImportResult importLevels(const std::string& levelFile, const ImportOptions& options,
                          std::ostream& out, std::ostream& err) {
    const std::vector<NamedMaze> mazes = loadLevelFile(levelFile);

    GameState settings;
    settings.MazeNo = 1;
    if (fileExists(settingsFile(options.folder)))
        readSettingsRecord(settingsFile(options.folder), settings);

    ImportResult result;
    std::vector<Planned> plan;
    for (const NamedMaze& m : mazes) {
        if (!m.problem.empty()) {
            err << "skipped " << m.name << ": " << m.problem << "\n";
            ++result.skipped;
            continue;
        }
        plan.push_back({&m, settings.MazeCount + 1 + static_cast<int>(plan.size())});
    }
    for (const Planned& p : plan)
        if (fileExists(mazeFilePath(options.folder, p.number)))
            throw std::runtime_error(mazeFilePath(options.folder, p.number) +
                                     " already exists; nothing was imported");

    // Solve everything first, so that a slow or broken run leaves the folder untouched.
    ProgressBar bar(err, static_cast<int>(plan.size()));
    SolveLimits limits;
    limits.seconds = options.secondsPerLevel;
    limits.onProgress = [&bar] { bar.tick(); };
    for (std::size_t i = 0; i < plan.size(); ++i) {
        Planned& p = plan[i];
        const GameState& s = *p.source->maze;
        bar.update(static_cast<int>(i), p.source->name);
        const Solution solution =
            solve(Board::fromGrid(s.MazeGrid, s.GridWidth, s.GridHeight), limits);
        bar.clear();
        const std::string verdict = judge(p, solution, options.secondsPerLevel, err);
        if (solution.outcome == SolveOutcome::Solved) p.stepLimit = stepLimitFor(solution.steps);
        out << p.number << ": " << s.GridWidth << " × " << s.GridHeight << ", " << s.BoxCount
            << (s.BoxCount == 1 ? " box, " : " boxes, ") << verdict << ", limit " << p.stepLimit
            << "  " << p.source->name << "\n"
            << std::flush;
        bar.update(static_cast<int>(i + 1), p.source->name);
    }
    bar.clear();

    std::filesystem::create_directories(options.folder + "/data");
    for (const Planned& p : plan) {
        GameState maze = *p.source->maze;
        maze.MazeLeadValue = 0;
        maze.StepLimit = p.stepLimit;
        maze.MazeNo = p.number;
        writeMazeRecord(mazeFilePath(options.folder, p.number), maze);
    }
    result.imported = static_cast<int>(plan.size());
    result.firstNumber = settings.MazeCount + 1;
    if (!plan.empty()) {
        settings.MazeCount += result.imported;
        writeSettingsRecord(settingsFile(options.folder), settings);
    }
    return result;
}

} // namespace kelmo

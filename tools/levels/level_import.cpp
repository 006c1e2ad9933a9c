// SPDX-License-Identifier: MIT
#include "level_import.h"

// own
#include "files/record_files.h"
#include "level_maze.h"
#include "solver/level_solver.h"
#include "level_source.h"
#include "files/text_file.h"
#include "level_text.h"
#include "progress_bar.h"
#include "step_limit.h"

// std
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace kelmo {
namespace {

namespace fs = std::filesystem;

// Imports a level file in two passes. countPlayable reads it once to learn how many mazes will be
// written, and checkFolder uses that number to refuse before any maze file exists. importLevels
// then reads the file again, solves each playable level for its step limit and writes it under the
// next number. WrittenFiles holds the new paths until the settings file has its raised count; an
// exception before that removes the maze files again.
std::string settingsFile(const std::string& folder) {
    return folder + "/data/S.txt";
}

std::ifstream openLevels(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return in;
}

// The playable levels of the file, counted without keeping any of them.
int countPlayable(const std::string& path) {
    std::ifstream in = openLevels(path);
    LevelReader reader(in);
    int levels = 0, playable = 0;
    while (const auto level = reader.next()) {
        // Unplayable levels count here too, so a file with only such levels is not reported as
        // empty; it gives 0 playable ones.
        ++levels;
        playable += importProblem(*level).empty();
    }
    // The reader also stops when reading fails, so this is tested first; otherwise a failed read
    // could be reported as a file without levels.
    if (in.bad()) throw std::runtime_error("cannot read " + path);
    if (levels == 0) throw std::runtime_error(path + " holds no level");
    return playable;
}

void refuse(const std::string& why) {
    throw std::runtime_error(why + "; nothing was imported");
}

// Before any maze is written: the count stays in range, no maze file is in the way and the
// settings file can be written afterwards.
void checkFolder(const ImportOptions& options, int count, int playable) {
    // This must come first: with the count in range, the subtraction in the next test can neither
    // overflow nor go negative.
    if (count < 0 || count > MostMazes)
        refuse("the maze count " + std::to_string(count) + " in " + settingsFile(options.folder) +
               " is outside 0 .. " + std::to_string(MostMazes));
    if (playable > MostMazes - count)
        refuse(std::to_string(playable) + " more mazes would pass the most a folder holds, " +
               std::to_string(MostMazes));
    // These are the numbers the import will use: with a count of 12 and 3 playable levels, 13, 14
    // and 15.
    for (int n = count + 1; n <= count + playable; ++n)
        if (fileExists(mazeFilePath(options.folder, n)))
            refuse(mazeFilePath(options.folder, n) + " already exists");
    const std::string settings = settingsFile(options.folder);
    const std::string data = options.folder + "/data";
    // An existing settings file needs write access to both itself and the data folder; one still
    // to be created needs it to the folder only.
    const bool writable = fs::exists(settings) ? ::access(settings.c_str(), W_OK) == 0 &&
                                                     ::access(data.c_str(), W_OK) == 0
                                               : ::access(data.c_str(), W_OK) == 0;
    if (!writable) refuse(settings + " cannot be written");
}

// The limit from the best solution the solver found, and what to say about it.
struct Limit {
    // The starting value serves the levels without a solution, so only the solved cases set it.
    int stepLimit = HighestStepLimit;
    std::string summary;
};

Limit judge(const std::string& name, int number, const LevelSolution& s, double seconds,
            std::ostream& err) {
    Limit v;
    switch (s.verdict) {
    case Verdict::Fewest:
    case Verdict::Found:
        v.stepLimit = stepLimitFor(s.steps);
        v.summary = std::to_string(s.steps) + " steps, " + verdictName(s.verdict);
        // The warning is given because the limit cannot cover this solution, although the maze is
        // still written.
        if (s.steps > HighestStepLimit)
            err << "warning: " << name << " needs " << s.steps << " steps, more than the highest "
                << "step limit; maze " << number << " gets the step limit " << HighestStepLimit
                << "\n";
        return v;
    case Verdict::Unsolvable:
        err << "warning: " << name << " has no solution; maze " << number << " gets the step limit "
            << HighestStepLimit << "\n";
        v.summary = "no solution";
        return v;
    case Verdict::NotFound:
        break;
    }
    // Only NotFound gets here, since the other verdicts have returned. It means that time ran out,
    // not that the level has no solution.
    err << "warning: " << name << " was not solved within " << seconds << " s; maze " << number
        << " gets the step limit " << HighestStepLimit << "\n";
    v.summary = "not solved";
    return v;
}

// Removes the maze files of an import that failed part way.
class WrittenFiles {
public:
    // Runs on every way out of importLevels, including while an exception is passing through. The
    // form of remove with an error code does not throw, which matters because a second exception
    // at that point would end the program.
    ~WrittenFiles() {
        for (const std::string& path : paths_) {
            std::error_code ignored;
            fs::remove(path, ignored);
        }
    }
    void add(const std::string& path) { paths_.push_back(path); }
    // With the list empty the destructor removes nothing, so this call is what makes an import
    // final.
    void keep() { paths_.clear(); }

private:
    std::vector<std::string> paths_;
};

} // namespace

ImportResult importLevels(const std::string& levelFile, const ImportOptions& options,
                          std::ostream& out, std::ostream& err) {
    // Counting comes before the folder is created, so an unreadable or empty level file leaves no
    // new folder behind.
    const int playable = countPlayable(levelFile);
    GameState settings;
    settings.MazeNo = 1;
    fs::create_directories(options.folder + "/data");
    if (fileExists(settingsFile(options.folder)))
        readSettingsRecord(settingsFile(options.folder), settings);
    checkFolder(options, settings.MazeCount, playable);

    ImportResult result;
    result.firstNumber = settings.MazeCount + 1;
    std::ifstream in = openLevels(levelFile);
    LevelReader reader(in);
    ProgressBar bar(err, playable, options.showProgress);
    WrittenFiles written;
    int index = 0;
    while (const auto level = reader.next()) {
        // The index also counts skipped levels, so a name built from it follows the level's place
        // in the file.
        const std::string name = levelName(++index, *level);
        // This is the same test countPlayable used, which keeps the numbers handed out within the
        // range checkFolder examined.
        if (const std::string problem = importProblem(*level); !problem.empty()) {
            // The bar shares `err` with the messages, so it is cleared before each one is written.
            bar.clear();
            err << "skipped " << name << ": " << problem << "\n";
            ++result.skipped;
            continue;
        }
        // Built from the imported count and not the index, so skipped levels leave no gaps. If the
        // first number is 13 and the second of three levels is skipped, the third becomes 14.
        const int number = result.firstNumber + result.imported;
        if (level->tabLine != 0) {
            bar.clear();
            err << "note: " << name << ": " << tabNote(*level) << "\n";
        }
        bar.update(result.imported, name);
        GameState maze;
        levelToMaze(*level, maze);
        LevelLimits limits;
        limits.seconds = options.secondsPerLevel;
        // The solver calls this while it works, so the bar keeps moving during a long search. The
        // reference is valid because the bar outlives the call.
        limits.onProgress = [&bar] { bar.tick(); };
        const LevelSolution solution =
            solveLevel(Board::fromGrid(maze.MazeGrid, maze.GridWidth, maze.GridHeight), limits);
        bar.clear();
        const Limit verdict = judge(name, number, solution, options.secondsPerLevel, err);
        maze.MazeLeadValue = 0;
        maze.StepLimit = verdict.stepLimit;
        maze.MazeNo = number;
        const std::string path = mazeFilePath(options.folder, number);
        // Registered before writing, so a file left half written by a failure is removed as well.
        written.add(path);
        try {
            writeMazeRecord(path, maze);
        } catch (const std::exception& e) {
            throw std::runtime_error(path + " could not be written (" + e.what() +
                                     "); nothing was imported");
        }
        out << number << ": " << maze.GridWidth << " × " << maze.GridHeight << ", " << maze.BoxCount
            << (maze.BoxCount == 1 ? " box, " : " boxes, ") << verdict.summary << ", limit "
            << verdict.stepLimit << "  " << name << "\n"
            << std::flush;
        ++result.imported;
    }
    bar.clear();
    // A read error ends the loop just as the end of the file does. Throwing here, before the
    // settings are touched, has the mazes written so far removed.
    if (in.bad()) throw std::runtime_error("cannot read " + levelFile + "; nothing was imported");
    // When every level was skipped, the settings file is neither changed nor created.
    if (result.imported > 0) {
        settings.MazeCount += result.imported;
        try {
            writeSettingsRecord(settingsFile(options.folder), settings);
        } catch (const std::exception& e) {
            throw std::runtime_error(settingsFile(options.folder) + " could not be written (" +
                                     e.what() + "); nothing was imported");
        }
    }
    // This must stay after the settings are written: until then, a failure has to take the new
    // maze files away, or they would block the same numbers in the next import.
    written.keep();
    return result;
}

} // namespace kelmo

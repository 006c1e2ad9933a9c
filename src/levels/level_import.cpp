// SPDX-License-Identifier: MIT
#include "level_import.h"

// own
#include "core/maze_range.h"
#include "files/record_files.h"
#include "files/text_file.h"
#include "level_maze.h"
#include "level_text.h"
#include "maze_titles.h"
#include "solver/level_solver.h"
#include "step_limit.h"

// std
#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace kelmo {
namespace {

namespace fs = std::filesystem;

std::string settingsFile(const std::string& folder) {
    return folder + "/data/S.txt";
}

// Opens the levels afresh for each pass over them.
using LevelOpener = std::function<std::unique_ptr<std::istream>()>;

// The playable levels of the text, counted without keeping any of them.
int countPlayable(const LevelOpener& open, const std::string& name,
                  const std::atomic<bool>* cancel) {
    const std::unique_ptr<std::istream> in = open();
    LevelReader reader(*in);
    int levels = 0, playable = 0;
    while (const auto level = reader.next()) {
        // Asked for each level, so a cancel also takes effect during the count of a long text.
        if (cancel && *cancel) throw ImportCancelled();
        ++levels;
        // An empty problem means the level can be imported, and the bool then adds 1.
        playable += importProblem(*level).empty();
    }
    // The reader stops in the same way at the end of the text and at a read error, so the stream
    // has to tell them apart. This comes before the test for 0 levels, which would otherwise blame
    // the content for a failed read.
    if (in->bad()) throw std::runtime_error("cannot read " + name);
    if (levels == 0) {
        const ForeignLine& foreign = reader.firstForeignLine();
        if (foreign.line == 0) throw std::runtime_error(name + " holds no level");
        throw std::runtime_error(name + " holds no level: line " + std::to_string(foreign.line) +
                                 " is not level notation (" + foreign.text + ")");
    }
    return playable;
}

// Does not return. Its promise holds because checkFolder runs before the first maze is written.
void refuse(const std::string& why) {
    throw std::runtime_error(why + "; nothing was imported");
}

// Before any maze is written: the count stays in range, no maze file is in the way and the
// settings file can be written afterwards.
void checkFolder(const ImportOptions& options, int count, int playable) {
    if (count < 0 || count > MostMazes)
        refuse("the maze count " + std::to_string(count) + " in " + settingsFile(options.folder) +
               " is outside 0 .. " + std::to_string(MostMazes));
    // Subtracts instead of adding, which cannot overflow because count is already known to lie
    // within 0 .. MostMazes.
    if (playable > MostMazes - count)
        refuse(std::to_string(playable) + " more mazes would pass the most a folder holds, " +
               std::to_string(MostMazes));
    // With 10 mazes counted and 3 playable levels this looks for M11, M12 and M13. A file there is
    // not covered by the count, and refusing keeps it from being overwritten.
    for (int n = count + 1; n <= count + playable; ++n)
        if (fileExists(mazeFilePath(options.folder, n)))
            refuse(mazeFilePath(options.folder, n) + " already exists");
    const std::string settings = settingsFile(options.folder);
    const std::string data = options.folder + "/data";
    // The data folder must be writable in both cases, as the maze files and the title index go
    // there too. An existing settings file must be writable as well.
    const bool writable = fs::exists(settings) ? ::access(settings.c_str(), W_OK) == 0 &&
                                                     ::access(data.c_str(), W_OK) == 0
                                               : ::access(data.c_str(), W_OK) == 0;
    if (!writable) refuse(settings + " cannot be written");
}

// The limit from the best solution the solver found, and what to say about it.
struct Limit {
    // Stays in force for a level that has no solution or was not solved in time.
    int stepLimit = HighestStepLimit;
    std::string summary;
};

// Warnings go to err, while the summary is returned for the line importFrom prints to out. A level
// without a known solution is still imported, so this does not throw for it.
Limit judge(const std::string& name, int number, const LevelSolution& s, double seconds,
            std::ostream& err) {
    Limit v;
    switch (s.verdict) {
    case Verdict::Fewest:
    case Verdict::Found:
        v.stepLimit = stepLimitFor(s.steps);
        v.summary = std::to_string(s.steps) + (s.steps == 1 ? " step, " : " steps, ") +
                    verdictName(s.verdict);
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
    // Leaves the switch for the shared ending below, which reports that the time ran out without a
    // result.
    case Verdict::NotFound:
        break;
    }
    err << "warning: " << name << " was not solved within " << seconds << " s; maze " << number
        << " gets the step limit " << HighestStepLimit << "\n";
    v.summary = "not solved";
    return v;
}

// Removes the maze files of an import that failed part way.
class WrittenFiles {
public:
    // Runs while an exception unwinds importFrom. A second exception would end the program here,
    // so remove() gets an error code, and a file that cannot be removed does not stop the others.
    ~WrittenFiles() {
        for (const std::string& path : paths_) {
            std::error_code ignored;
            fs::remove(path, ignored);
        }
    }
    void add(const std::string& path) { paths_.push_back(path); }
    // Forgets the paths without touching the files, so the destructor finds nothing to remove.
    void keep() { paths_.clear(); }

private:
    std::vector<std::string> paths_;
};

// Reads the levels twice: first to count the playable ones, so the folder can be checked for room,
// then to solve and write them one at a time without holding them all in memory. The maze files
// are written first, then the titles, and last the settings with the new count. A failure or
// cancel before the end leaves by exception, and WrittenFiles then removes the new mazes.
ImportResult importFrom(const LevelOpener& open, const std::string& name,
                        const ImportOptions& options, std::ostream& out, std::ostream& err) {
    ImportProgress quiet;
    ImportProgress& progress = options.progress ? *options.progress : quiet;
    const auto stopIfCancelled = [&options] {
        if (options.cancel && *options.cancel) throw ImportCancelled();
    };
    // Comes before anything in the folder is touched, so a source that cannot be read or holds no
    // level does not even create the data folder.
    const int playable = countPlayable(open, name, options.cancel);
    GameState settings;
    settings.MazeNo = 1;
    const std::string data = options.folder + "/data";
    fs::create_directories(data);
    if (fileExists(settingsFile(options.folder)))
        readSettingsRecord(settingsFile(options.folder), settings);
    // A negative mazeCount means that the count from the settings is used.
    if (options.mazeCount >= 0) settings.MazeCount = options.mazeCount;
    checkFolder(options, settings.MazeCount, playable);
    MazeTitles titles = MazeTitles::read(data);
    // Copied before dropFrom changes the titles, so the old index can be put back if the settings
    // cannot be written.
    const MazeTitles titlesBefore = titles;
    const std::string date = options.date.empty() ? importDateNow() : options.date;

    ImportResult result;
    result.firstNumber = settings.MazeCount + 1;
    titles.dropFrom(result.firstNumber);
    // The count has used up its stream, so the second pass needs a new one.
    const std::unique_ptr<std::istream> in = open();
    LevelReader reader(*in);
    progress.started(playable);
    WrittenFiles written;
    int index = 0;
    while (const auto level = reader.next()) {
        stopIfCancelled();
        // The index counts skipped levels too, the maze number does not. With 10 mazes in the
        // folder and the second of three levels skipped, levels 1 and 3 become mazes 11 and 12.
        const std::string levelTitle = levelName(++index, *level);
        if (const std::string problem = importProblem(*level); !problem.empty()) {
            progress.pause();
            err << "skipped " << levelTitle << ": " << problem << "\n";
            result.skips.push_back(levelTitle + ": " + problem);
            ++result.skipped;
            continue;
        }
        const int number = result.firstNumber + result.imported;
        if (level->tabLine != 0) {
            progress.pause();
            err << "note: " << levelTitle << ": " << tabNote(*level) << "\n";
            result.notes.push_back(levelTitle + ": " + tabNote(*level));
        }
        // Counts imported levels only, to match the total given to started(), which leaves out the
        // skipped ones.
        progress.solving(result.imported, levelTitle);
        GameState maze;
        levelToMaze(*level, maze);
        LevelLimits limits;
        limits.seconds = options.secondsPerLevel;
        limits.cancel = options.cancel;
        limits.onProgress = [&progress] { progress.tick(); };
        const LevelSolution solution =
            solveLevel(Board::fromGrid(maze.MazeGrid, maze.GridWidth, maze.GridHeight), limits);
        // Asked again before the result is judged, so a cancel during solving ends the import
        // instead of being reported as a level that was not solved.
        stopIfCancelled();
        progress.pause();
        const Limit verdict = judge(levelTitle, number, solution, options.secondsPerLevel, err);
        maze.MazeLeadValue = 0;
        maze.StepLimit = verdict.stepLimit;
        maze.MazeNo = number;
        const std::string path = mazeFilePath(options.folder, number);
        // Noted before the write, so a file left half written is removed as well.
        written.add(path);
        try {
            writeMazeRecord(path, maze);
        } catch (const std::exception& e) {
            throw std::runtime_error(path + " could not be written (" + e.what() +
                                     "); nothing was imported");
        }
        titles.set(number, MazeOrigin{options.source, date, level->title});
        out << number << ": " << maze.GridWidth << " × " << maze.GridHeight << ", " << maze.BoxCount
            << (maze.BoxCount == 1 ? " box, " : " boxes, ") << verdict.summary << ", limit "
            << verdict.stepLimit << "  " << levelTitle << "\n"
            << std::flush;
        // Comes last, because the number of this maze and the progress shown for it are taken from
        // the old value.
        ++result.imported;
    }
    progress.pause();
    // A read error ends the loop just as the last level does; throwing here discards the mazes
    // written from the part that could be read.
    if (in->bad()) throw std::runtime_error("cannot read " + name + "; nothing was imported");
    // The last point at which a cancel is heeded; the writes below run to their end.
    stopIfCancelled();
    // When every level was skipped, the index and the settings keep their contents.
    if (result.imported > 0) {
        const std::string titlesFile = data + "/" + MazeTitles::FileName;
        try {
            titles.write(data);
        } catch (const std::exception& e) {
            throw std::runtime_error(titlesFile + " could not be written (" + e.what() +
                                     "); nothing was imported");
        }
        // The settings are written last because their count is what makes the new mazes part of
        // the folder: 10 mazes and 3 imported give 13.
        settings.MazeCount += result.imported;
        try {
            writeSettingsRecord(settingsFile(options.folder), settings);
        } catch (const std::exception& e) {
            try {
                titlesBefore.write(data);
            } catch (const std::exception&) {
                // The titles of mazes that are not counted do no harm: the next import
                // replaces them.
            }
            throw std::runtime_error(settingsFile(options.folder) + " could not be written (" +
                                     e.what() + "); nothing was imported");
        }
    }
    // Reached only after the index and the settings are written, or when nothing was imported.
    // Without it the destructor would delete the mazes just added.
    written.keep();
    return result;
}

} // namespace

// The export builds its paths here too, so both agree on where a maze lies.
std::string mazeFilePath(const std::string& folder, int number) {
    return folder + "/data/M" + std::to_string(number) + ".mzf";
}

// Local time to the minute. localtime_r fills the caller's own struct instead of a shared one,
// which matters because an import may run on a worker thread.
std::string importDateNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

ImportResult importLevels(const std::string& levelFile, const ImportOptions& options,
                          std::ostream& out, std::ostream& err) {
    ImportOptions named = options;
    if (named.source.empty()) named.source = fs::path(levelFile).filename().string();
    // Opens the file anew for each pass. The path is held by reference, which is enough because
    // importFrom finishes before this call returns.
    const LevelOpener open = [&levelFile] {
        auto in = std::make_unique<std::ifstream>(levelFile, std::ios::binary);
        if (!*in) throw std::runtime_error("cannot read " + levelFile);
        return std::unique_ptr<std::istream>(std::move(in));
    };
    return importFrom(open, levelFile, named, out, err);
}

// Unlike importLevels, this takes options.source as given, even when it is empty; name serves for
// the error messages. Each pass reads its own stream, made from the same text.
ImportResult importLevelText(const std::string& text, const std::string& name,
                             const ImportOptions& options, std::ostream& out, std::ostream& err) {
    const LevelOpener open = [&text] { return std::make_unique<std::istringstream>(text); };
    return importFrom(open, name, options, out, err);
}

} // namespace kelmo

// SPDX-License-Identifier: MIT
#pragma once
// "import": every playable level of a text becomes the next numbered maze file of a play folder,
// with its step limit from the solver's best solution and its title in the folder's title index;
// the settings file's maze count is raised once at the end. Nothing already in the folder is
// replaced, and the import is all or nothing: when any file cannot be written, or the import is
// cancelled, the maze files it wrote are removed again and the index is as before.
//
// The text is read level by level (twice: once to check, once to import), so memory stays small
// whatever its size.

// std
#include <atomic>
#include <istream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelmo {

// What an import tells while it runs. Every call comes on the importing thread.
class ImportProgress {
public:
    virtual ~ImportProgress() = default;
    virtual void started(int /*playable*/) {}                          // levels counted
    virtual void solving(int /*done*/, const std::string& /*name*/) {} // before each level
    virtual void tick() {}                                             // during a long solve
    virtual void pause() {}                                            // a message follows
};

struct ImportOptions {
    std::string folder = ".";      // the play folder; its data folder is made when missing
    double secondsPerLevel = 10.0; // the solver's bound per level
    std::string source; // where the levels came from, for the title index; empty for a paste
    std::string date;   // when, for the title index; now when empty
    ImportProgress* progress = nullptr;
    const std::atomic<bool>* cancel = nullptr; // set to stop: nothing is imported
    // The mazes the folder holds when the caller knows better than its settings file (the game,
    // whose editor may have added one since it read it); -1: the settings file's count.
    int mazeCount = -1;
};

struct ImportResult {
    int imported = 0;
    int skipped = 0;
    int firstNumber = 0;            // number of the first new maze
    std::vector<std::string> skips; // "level 2 "Title" (line 9): it has 2 men, ..."
    std::vector<std::string> notes; // tabs read as floor
};

// A cancelled import; the folder is as it was.
class ImportCancelled : public std::runtime_error {
public:
    ImportCancelled() : std::runtime_error("the import was cancelled; nothing was imported") {}
};

// A line per imported level goes to `out` (its number, size, boxes, steps, whether they are
// proven fewest or only found, its step limit); skipped levels, notes and warnings go to `err`.
// Throws std::runtime_error, with nothing imported, when the file cannot be read or holds no
// level, a maze file it would write already exists, the maze count would leave 0 .. 1000, or a
// file cannot be written (the message names it); ImportCancelled when cancelled.
ImportResult importLevels(const std::string& levelFile, const ImportOptions& options,
                          std::ostream& out, std::ostream& err);

// The same for levels held in memory (a paste); `name` stands for the text in messages.
ImportResult importLevelText(const std::string& text, const std::string& name,
                             const ImportOptions& options, std::ostream& out, std::ostream& err);

// The path of maze file `number` in the data folder of `folder`.
std::string mazeFilePath(const std::string& folder, int number);

// "2026-12-17 20:30", the local time now, as the title index dates an import.
std::string importDateNow();

} // namespace kelmo

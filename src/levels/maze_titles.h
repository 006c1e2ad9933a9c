// SPDX-License-Identifier: MIT
#pragma once
// The titles of the mazes and where each came from, kept in the data folder beside the maze
// files as "titles.tsv": a line per maze, "number<TAB>source<TAB>date<TAB>title". The source is
// a shipped tier's name or the file a maze was imported from, empty for a paste; the date says
// when it was imported, empty for the shipped mazes. The maze files themselves stay as they are:
// a folder without this file simply has no titles.

// own
#include "core/game_state.h"

// std
#include <map>
#include <string>
#include <vector>

namespace kelmo {

struct MazeOrigin {
    std::string source; // tier or file name; empty for a paste
    std::string date;   // "2026-12-17 20:30"; empty for a shipped tier
    std::string title;  // may be empty
};

// A group of the chooser: the mazes of one source imported at one time, in number order.
struct MazeGroup {
    std::string source, date;
    std::vector<int> numbers;
};

class MazeTitles {
public:
    static constexpr std::size_t LongestText = 200; // bytes kept of a title or source
    static constexpr const char* FileName = "titles.tsv";

    // The index of the data folder `dataFolder`; empty when it has none. Lines that are not
    // entries, numbers outside 1 .. MostMazes and text past the first MostMazes entries are
    // passed over, so a damaged index costs titles, never a maze.
    static MazeTitles read(const std::string& dataFolder);
    // Writes the index atomically; the game's InOutError when it cannot.
    void write(const std::string& dataFolder) const;

    const MazeOrigin* find(int number) const;
    // Replaces the entry of `number`; tabs and line ends in its texts become spaces.
    void set(int number, MazeOrigin origin);
    // Forgets every entry from `number` on (mazes that no longer exist).
    void dropFrom(int number);

    // The mazes 1 .. count in groups, in the order of their first maze; mazes without an entry
    // gather in groups of their own between the others.
    std::vector<MazeGroup> groups(int count) const;

    const std::map<int, MazeOrigin>& entries() const { return entries_; }

private:
    std::map<int, MazeOrigin> entries_;
};

// The path of the index in the play folder of `paths`.
std::string mazeTitlesPath(const GameState& paths);

// The title of maze `number` of the play folder of `paths`, or an empty text. Reads the index
// each time: keep the answer while the maze stays the same.
std::string MazeTitle(const GameState& paths, int number);

} // namespace kelmo

// SPDX-License-Identifier: MIT
#pragma once
// Line files on disk, by native paths (the game maps its own sub paths as it builds them).
// Failures raise InOutError with the game's messages. Writes replace the target atomically: a
// failed write leaves the old file whole.

// std
#include <cstddef>
#include <string>
#include <vector>

namespace kelmo {

// A regular file exists at the path (a folder does not count).
bool fileExists(const std::string& path);

// The path as given when it exists; otherwise the one entry of its folder whose name matches
// without regard to letter case; otherwise the path as given.
std::string resolveNameIgnoringCase(const std::string& path);

// Removes the temporary files that writes killed before their rename left in the folder: only
// regular files named as the writer names them, the target's name, ".tmp-" and six letters or
// digits. Whatever cannot be removed stays.
void removeLeftoverTemporaries(const std::string& folder);

// Hands out the lines of a file, reading it a block at a time as far as the lines asked for. A
// carriage return never belongs to a line; reading past the last line gives empty lines.
class LineReader {
public:
    // No number needs more: a longer line is a conversion failure showing its beginning.
    static constexpr std::size_t MaxLineBytes = 1024;

    explicit LineReader(const std::string& path); // InOutError when it cannot be opened
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    std::string readLine(); // InOutError on a read error, ConversionError on a line too long

private:
    bool fill(); // the next block; false at the end of the file

    std::string path_;
    int fd_ = -1;
    char block_[4096];
    std::size_t at_ = 0, end_ = 0;
};

// Collects lines, each ended by CR LF, and writes them in one go by commit(). A symbolic link is
// written through: the linked file gets the lines and the link stays. The file keeps its
// permissions. In a folder that takes no new file, a file the player may write is written in
// place, without the atomic replacement.
class LineWriter {
public:
    explicit LineWriter(std::string path) : path_(std::move(path)) {}
    void writeLine(const std::string& text);
    void commit(); // InOutError when the file cannot be written; the old file stays as it was

    // Test seams. The next commit fails after writing this many bytes, as a full disk would.
    static void failNextCommitAfter(std::size_t bytes);
    // Writing is refused at these native paths as it is to a player without the right: a file
    // here cannot be written, a folder here takes no new file. The tests run with every right,
    // so permissions alone cannot show these failures. An empty list lifts the refusal.
    static void refuseWritingTo(std::vector<std::string> nativePaths);

private:
    std::string path_;
    std::string content_;
};

} // namespace kelmo

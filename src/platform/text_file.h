// SPDX-License-Identifier: MIT
#pragma once
// Line files on disk. Paths are built the game's way, with backslashes before each folder and
// file name; they become the platform's separators here. Failures raise InOutError with the
// game's messages. Writes replace the target atomically: a failed write leaves the old file whole.

// std
#include <cstddef>
#include <string>
#include <vector>

namespace kelmo {

// The game path with each backslash turned into the platform's separator.
std::string nativePath(const std::string& gamePath);

// A regular file exists at the path (a folder does not count).
bool fileExists(const std::string& gamePath);

// The path as given when it exists; otherwise the one entry of its folder whose name matches
// without regard to letter case; otherwise the path as given.
std::string resolveNameIgnoringCase(const std::string& gamePath);

// Reads a whole file at once, then hands out its lines. A carriage return never belongs to a
// line; reading past the last line gives empty lines.
class LineReader {
public:
    explicit LineReader(const std::string& gamePath); // InOutError when it cannot be read
    std::string readLine();

private:
    std::string content_;
    std::size_t at_ = 0;
};

// Collects lines, each ended by CR LF, and writes them in one go by commit().
class LineWriter {
public:
    explicit LineWriter(std::string gamePath) : path_(std::move(gamePath)) {}
    void writeLine(const std::string& text);
    void commit(); // InOutError when the file cannot be written; the old file stays as it was

    // Test seam: the next commit fails after writing this many bytes, as a full disk would.
    static void failNextCommitAfter(std::size_t bytes);

private:
    std::string path_;
    std::string content_;
};

} // namespace kelmo

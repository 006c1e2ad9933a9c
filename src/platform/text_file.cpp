// SPDX-License-Identifier: MIT
#include "platform/text_file.h"

// own
#include "platform/run_time_error.h"

// std
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>

// POSIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelmo {
namespace {

// Turns game paths into native ones and moves whole files between disk and memory. A reader loads
// everything in its constructor, so later line reads touch no file; a writer gathers text and
// touches the disk only in commit(), which writes a temporary file and renames it over the target.
// System error numbers from both directions pass through raise(), which picks the game's number
// and message. The variable below is shared by all writers and holds a byte limit for one
// simulated failure.
std::optional<std::size_t> injectedFailure;

// Checks the part before the last slash: "maps/a.txt" tests "maps", "a.txt" tests ".", and
// "/a.txt" leaves an empty name, which stands for the root and counts as existing.
bool folderExists(const std::string& native) {
    const auto slash = native.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : native.substr(0, slash);
    struct stat info {};
    return folder.empty() || (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
}

[[noreturn]] void raise(int error, const std::string& native, bool reading) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        // The same error number covers a missing folder and a missing file, so the folder is
        // looked up again: reading "maps/a.txt" gives 3 without "maps" and 2 when only the file is
        // absent.
        if (!folderExists(native)) throw InOutError(3, "ファイル名の指定が間違っています");
        if (reading) throw InOutError(2, "ファイルが見つかりません");
        throw InOutError(3, "ファイル名の指定が間違っています");
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        throw InOutError(5, "ファイルへのアクセスが拒否されました");
    case EMFILE:
    case ENFILE:
        throw InOutError(4, "オープンしたファイルが多すぎます");
    default:
        throw InOutError(error, "I/O エラー (" + std::to_string(error) + ")");
    }
}

bool isFolder(const std::string& native) {
    struct stat info {};
    return ::stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Reads no further than content.size() bytes, so a longer file with the same beginning would also
// match; the caller compares sizes first. A failed open or read counts as different, which merely
// leads to a rewrite.
bool sameContent(const std::string& native, const std::string& content) {
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string held(content.size(), '\0');
    std::size_t done = 0;
    while (done < held.size()) {
        const ssize_t n = ::read(fd, held.data() + done, held.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return done == held.size() && held == content;
}

// Writes all of `data`, or returns the error number of the failure.
int writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    std::size_t allowed = data.size();
    if (injectedFailure) allowed = std::min(allowed, *injectedFailure);
    while (done < allowed) {
        // write() may take fewer bytes than offered, so the loop goes on from where it stopped.
        const ssize_t n = ::write(fd, data.data() + done, allowed - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    // With a limit set the result is a failure even if all the data fitted, and the limit is used
    // up.
    if (injectedFailure) {
        injectedFailure.reset();
        return ENOSPC;
    }
    return 0;
}

} // namespace

std::string nativePath(const std::string& gamePath) {
    std::string path = gamePath;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool fileExists(const std::string& gamePath) {
    struct stat info {};
    return ::stat(nativePath(gamePath).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string resolveNameIgnoringCase(const std::string& gamePath) {
    namespace fs = std::filesystem;
    const fs::path path(nativePath(gamePath));
    std::error_code ec;
    // An exact match keeps its backslashes, while a match found in the folder below comes back
    // with native separators.
    if (fs::exists(path, ec)) return gamePath;
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    const std::string wanted = lower(path.filename().string());
    // A folder that cannot be opened sets ec and yields no entries, so the path is returned as
    // given.
    for (const auto& entry : fs::directory_iterator(path.parent_path(), ec)) {
        if (lower(entry.path().filename().string()) == wanted) return entry.path().string();
    }
    return gamePath;
}

LineReader::LineReader(const std::string& gamePath) {
    const std::string native = nativePath(gamePath);
    // open() accepts a folder for reading, so it is refused beforehand.
    if (isFolder(native)) raise(EISDIR, native, true);
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) raise(errno, native, true);
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first because close() may overwrite errno.
            const int error = errno;
            ::close(fd);
            raise(error, native, true);
        }
        content_.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
}

// The content "a\r\nb" gives "a", then "b", then empty lines; an empty result therefore does not
// tell a blank line from the end.
std::string LineReader::readLine() {
    std::string line;
    while (at_ < content_.size()) {
        const char c = content_[at_++];
        if (c == '\n') break;
        if (c != '\r') line += c;
    }
    return line;
}

void LineWriter::writeLine(const std::string& text) {
    content_ += text;
    content_ += "\r\n";
}

void LineWriter::failNextCommitAfter(std::size_t bytes) {
    // A commit that finds the file unchanged returns before writing and leaves this set for a
    // later one.
    injectedFailure = bytes;
}

void LineWriter::commit() {
    const std::string native = nativePath(path_);
    if (isFolder(native)) raise(EISDIR, native, false);
    struct stat target {};
    const bool exists = ::stat(native.c_str(), &target) == 0;
    // Renaming needs write permission on the folder, not on the file, so without this test a
    // read-only file would be replaced.
    if (exists && ::access(native.c_str(), W_OK) != 0) raise(errno, native, false);
    if (!folderExists(native)) raise(ENOENT, native, false);
    // A file that already holds exactly these bytes is left as it is: the game rewrites a maze
    // with its own content at every start, and the disk need not see that.
    if (exists && S_ISREG(target.st_mode) &&
        static_cast<std::size_t>(target.st_size) == content_.size() &&
        sameContent(native, content_))
        return;

    // Placed beside the target because rename() works only within one file system.
    std::string temporary = native + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) raise(errno, native, false);
    ::fchmod(fd, exists ? (target.st_mode & 07777) : 0644);

    int error = writeAll(fd, content_);
    // The data must reach the disk before the new name does, or a crash could leave the target
    // incomplete.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // The descriptor is closed even after a failure, but the first error is the one reported.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), native.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        raise(error, native, false);
    }
}

} // namespace kelmo

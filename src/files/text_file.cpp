// SPDX-License-Identifier: MIT
#include "files/text_file.h"

// own
#include "core/error_texts.h"
#include "core/run_time_error.h"

// std
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

// POSIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelmo {
namespace {

namespace fs = std::filesystem;

// A temporary file is its target's name, this mark and six letters or digits (mkstemp's).
constexpr std::string_view TemporaryMark = ".tmp-";
constexpr std::size_t TemporaryLetters = 6;

std::optional<std::size_t> injectedFailure;
std::vector<std::string> refusedPaths;

bool refused(const std::string& path) {
    return std::find(refusedPaths.begin(), refusedPaths.end(), path) != refusedPaths.end();
}

// Whether the player may write the existing file.
bool writable(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0 && !refused(path);
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool folderExists(const std::string& path) {
    struct stat info {};
    return ::stat(folderOf(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

[[noreturn]] void raise(int error, const std::string& path, bool reading) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        if (!folderExists(path)) throw InOutError(3, errorText(ErrorKind::PathNotFound));
        if (reading) throw InOutError(2, errorText(ErrorKind::FileNotFound));
        throw InOutError(3, errorText(ErrorKind::PathNotFound));
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        throw InOutError(5, errorText(ErrorKind::AccessDenied));
    case EMFILE:
    case ENFILE:
        throw InOutError(4, errorText(ErrorKind::TooManyOpenFiles));
    default:
        throw InOutError(error, errorText(ErrorKind::OtherInOut, {std::to_string(error)}));
    }
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The file a path names through any symbolic links, whether or not that file exists yet. A
// loop of links is left for the write itself to fail on.
std::string followLinks(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<std::size_t>(length) == sizeof target) return path;
        const std::string named(target, static_cast<std::size_t>(length));
        path = named.front() == '/' ? named : folderOf(path) + "/" + named;
    }
    return path;
}

bool sameContent(const std::string& path, const std::string& content) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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
        const ssize_t n = ::write(fd, data.data() + done, allowed - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    if (injectedFailure) {
        injectedFailure.reset();
        return ENOSPC;
    }
    return 0;
}

// Writes all of `data` to the open file and flushes it to the disk; closes it either way.
int writeAndClose(int fd, const std::string& data) {
    int error = writeAll(fd, data);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

// The one way left in a folder that takes no new file: empty the file and write it again.
void writeInPlace(const std::string& path, const std::string& data) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) raise(errno, path, false);
    if (const int error = writeAndClose(fd, data)) raise(error, path, false);
}

bool isLeftoverName(std::string_view name) {
    if (name.size() <= TemporaryMark.size() + TemporaryLetters) return false;
    const std::string_view tail =
        name.substr(name.size() - TemporaryMark.size() - TemporaryLetters);
    return tail.starts_with(TemporaryMark) &&
           std::all_of(tail.begin() + TemporaryMark.size(), tail.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

} // namespace

bool fileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string resolveNameIgnoringCase(const std::string& path) {
    const fs::path given(path);
    std::error_code ec;
    if (fs::exists(given, ec)) return path;
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    const std::string wanted = lower(given.filename().string());
    for (const auto& entry : fs::directory_iterator(given.parent_path(), ec)) {
        if (lower(entry.path().filename().string()) == wanted) return entry.path().string();
    }
    return path;
}

void removeLeftoverTemporaries(const std::string& folder) {
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        std::error_code ignored;
        if (fs::is_regular_file(entry->symlink_status(ignored)) &&
            isLeftoverName(entry->path().filename().string()))
            fs::remove(entry->path(), ignored);
    }
}

LineReader::LineReader(const std::string& path) : path_(path) {
    if (isFolder(path_)) raise(EISDIR, path_, true);
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) raise(errno, path_, true);
}

LineReader::~LineReader() {
    ::close(fd_);
}

bool LineReader::fill() {
    for (;;) {
        const ssize_t n = ::read(fd_, block_, sizeof block_);
        if (n >= 0) {
            at_ = 0;
            end_ = static_cast<std::size_t>(n);
            return n > 0;
        }
        if (errno != EINTR) raise(errno, path_, true);
    }
}

std::string LineReader::readLine() {
    std::string line;
    for (std::size_t taken = 0;; ++taken) {
        if (at_ == end_ && !fill()) return line;
        const char c = block_[at_++];
        if (c == '\n') return line;
        if (taken == MaxLineBytes) throw ConversionError(line);
        if (c != '\r') line += c;
    }
}

void LineWriter::writeLine(const std::string& text) {
    content_ += text;
    content_ += "\r\n";
}

void LineWriter::failNextCommitAfter(std::size_t bytes) {
    injectedFailure = bytes;
}

void LineWriter::refuseWritingTo(std::vector<std::string> nativePaths) {
    refusedPaths = std::move(nativePaths);
}

void LineWriter::commit() {
    // A link names the file to write; replacing the link itself would leave that file stale.
    const std::string path = followLinks(path_);
    if (isFolder(path)) raise(EISDIR, path, false);
    struct stat target {};
    const bool exists = ::stat(path.c_str(), &target) == 0;
    if (exists && !writable(path)) raise(EACCES, path, false);
    if (!folderExists(path)) raise(ENOENT, path, false);
    // A file that already holds exactly these bytes is left as it is: the game rewrites a maze
    // with its own content at every start, and the disk need not see that.
    if (exists && S_ISREG(target.st_mode) &&
        static_cast<std::size_t>(target.st_size) == content_.size() && sameContent(path, content_))
        return;

    std::string temporary = path + std::string(TemporaryMark) + std::string(TemporaryLetters, 'X');
    const int fd = refused(folderOf(path)) ? (errno = EACCES, -1) : ::mkstemp(temporary.data());
    if (fd < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM)) return writeInPlace(path, content_);
        raise(error, path, false);
    }
    ::fchmod(fd, exists ? (target.st_mode & 07777) : 0644); // the old file's permissions

    int error = writeAndClose(fd, content_);
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        raise(error, path, false);
    }
}

} // namespace kelmo

// SPDX-License-Identifier: MIT
#include "file_watch.h"

// std
#include <cstring>
#include <stdexcept>

// POSIX
#include <sys/inotify.h>
#include <unistd.h>

namespace kelmo::bench {

// Opens one non-blocking inotify queue, adds a watch for each folder, and counts the queued events
// on request. The destructor closes the descriptor, which drops the watches too.
FileWatch::FileWatch(const std::vector<std::string>& folders)
    : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0) throw std::runtime_error(std::string("inotify: ") + std::strerror(errno));
    for (const std::string& folder : folders)
        if (inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_ACCESS) < 0)
            throw std::runtime_error("cannot watch " + folder + ": " + std::strerror(errno));
}

FileWatch::~FileWatch() {
    if (fd_ >= 0) close(fd_);
}

int FileWatch::take() {
    int events = 0;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t got = read(fd_, buffer, sizeof buffer);
        // An empty queue gives -1 here instead of blocking, which ends the drain.
        if (got <= 0) break;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            ++events;
            // Records vary in length: a fixed header, then len bytes of padded file name.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return events;
}

} // namespace kelmo::bench

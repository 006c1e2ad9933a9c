// SPDX-License-Identifier: MIT
#pragma once
// Counts every open and read of the files in a few folders, by any thread of any process, through
// inotify: a sound play that touches its file or the sound font shows here.

// std
#include <string>
#include <vector>

namespace kelmo::bench {

class FileWatch {
public:
    explicit FileWatch(const std::vector<std::string>& folders);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Opens and reads seen since the last call.
    int take();

private:
    int fd_ = -1;
};

} // namespace kelmo::bench

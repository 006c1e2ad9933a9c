// SPDX-License-Identifier: MIT
#pragma once
// The progress file of a play folder, data/progress.json. Nothing in it can stop the game: a
// missing file is an empty record; a file that cannot be read or is not a progress file is set
// aside under a new name, with a message on standard error, and the game starts a fresh record.

// own
#include "progress/progress_book.h"

// std
#include <string>

namespace kelmo {

class ProgressFile {
public:
    explicit ProgressFile(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

    ProgressBook load();

    // Replaces the file at once and whole (a failed write leaves the old one); false, with a
    // message on standard error, when it cannot be written, or when a damaged file could not be
    // set aside and so must not be written over.
    bool save(const ProgressBook& book);

private:
    void setAside(const std::string& why);

    std::string path_;
    bool mayWrite_ = true;
};

} // namespace kelmo

// SPDX-License-Identifier: MIT
#pragma once
// The progress file of a play folder, data/progress.json. Nothing in it can stop the game: a
// missing file is an empty record; a file that cannot be read or is not a progress file is set
// aside under a new name, with a message on standard error, and the game starts a fresh record.
// A damaged entry is left out of the record with a message naming it, and stays in the file.
//
// Two games may play in one folder: every write happens under a lock file beside the record, and
// reads the file again first, so that what the other game kept meanwhile is merged in, not lost.

// own
#include "progress/progress_book.h"
#include "progress/progress_json.h"

// Qt
#include <QDateTime>

// std
#include <functional>
#include <string>

namespace kelmo {

class ProgressFile {
public:
    // How long a write waits for another game to finish its own before it gives up.
    static constexpr int LockWaitMilliseconds = 2000;

    explicit ProgressFile(std::string path, int lockWait = LockWaitMilliseconds)
        : path_(std::move(path)), lockWait_(lockWait) {}
    const std::string& path() const { return path_; }

    ProgressBook load();

    // Under the lock: reads the file again and merges it into `book` (the better result of each
    // maze stays), applies `change` to `book`, and replaces the file at once and whole with it.
    // False, with a message on standard error, when the lock is not had in time, the file cannot
    // be written, or a damaged file could not be set aside and so must not be written over;
    // `change` is applied to `book` all the same.
    bool update(ProgressBook& book, const std::function<void(ProgressBook&)>& change = {});

    // Merges into `book` what another game wrote since this one last read or wrote the file
    // (nothing when the file is unchanged or unreadable): what the chooser shows stays current.
    void catchUp(ProgressBook& book);

private:
    // The file's record; empty when it is missing or was set aside.
    ProgressBook read();
    void setAside(const std::string& why);
    bool keepDamagedCopy(const ProgressBook& book);
    bool write(const ProgressBook& book);
    // When the file was last seen (read or written) by this game, to notice another's write.
    QDateTime stamp() const;

    std::string path_;
    int lockWait_;
    bool mayWrite_ = true;
    QJsonObject damaged_; // the entries of the file that could not be read, as they were
    QDateTime seen_;
};

} // namespace kelmo

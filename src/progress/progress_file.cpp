// SPDX-License-Identifier: MIT
#include "progress/progress_file.h"

// Qt
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

// std
#include <iostream>

namespace kelmo {
namespace {

// A progress file holds a few bytes per maze; anything far beyond is not ours.
constexpr qint64 LargestFile = 64 * 1024 * 1024;

void tell(const std::string& message) {
    std::cerr << "kelmo: " << message << std::endl;
}

// Finds a free name beside the file: the name, the kind and the local time to the second, then
// "-2", "-3" and so on while that name is taken.
QString numbered(const QString& name, const QString& kind) {
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss");
    QString other = name + "." + kind + "-" + stamp;
    for (int n = 2; QFile::exists(other); ++n)
        other = name + "." + kind + "-" + stamp + "-" + QString::number(n);
    return other;
}

std::string lockProblem(QLockFile::LockError error) {
    switch (error) {
    case QLockFile::LockFailedError:
        return "another game is writing it";
    case QLockFile::PermissionError:
        return "its lock file cannot be made there";
    default:
        return "its lock file cannot be taken";
    }
}

} // namespace

// Only here are damaged entries named to the player; update goes through read directly, so the
// messages do not return with each write.
ProgressBook ProgressFile::load() {
    ProgressBook book = read();
    for (auto it = damaged_.begin(); it != damaged_.end(); ++it)
        tell(path_ + ": the entry for the maze " + it.key().left(60).toStdString() +
             " is damaged; it is left out and kept in the file as it is");
    return book;
}

// Besides returning the record, refreshes damaged_, which write puts back into the file, and
// seen_, which catchUp compares.
ProgressBook ProgressFile::read() {
    damaged_ = {};
    const QString name = QString::fromStdString(path_);
    // Taken before the contents: if another game writes after this point, the file's time differs
    // from seen_ and catchUp reads it again.
    seen_ = stamp();
    if (!QFile::exists(name)) return {};
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        // An existing file that cannot be opened must not pass for a missing one, or the next
        // write would replace it.
        setAside("cannot be read (" + file.errorString().toStdString() + ")");
        return {};
    }
    if (file.size() > LargestFile) {
        setAside("is too large for a progress file");
        return {};
    }
    std::string why;
    auto decoded = decodeProgress(file.readAll(), why);
    if (!decoded) {
        // Windows may refuse to rename a file that is still open.
        file.close();
        setAside("is " + why);
        return {};
    }
    damaged_ = decoded->damaged;
    return std::move(decoded->book);
}

// Renaming frees the path for a fresh file. If that fails, mayWrite_ turns false and stays so for
// this object: later updates still change the book in memory but write nothing.
void ProgressFile::setAside(const std::string& why) {
    const QString name = QString::fromStdString(path_);
    const QString aside = numbered(name, "damaged");
    if (QFile::rename(name, aside)) {
        tell(path_ + " " + why + "; kept as " + aside.toStdString() +
             ", and a fresh record begins");
        // The path is now empty, and noting that keeps catchUp from taking the rename for another
        // game's write.
        seen_ = stamp();
        return;
    }
    mayWrite_ = false;
    tell(path_ + " " + why + " and cannot be set aside; progress is not saved in this game");
}

bool ProgressFile::update(ProgressBook& book, const std::function<void(ProgressBook&)>& change) {
    QLockFile lock(QString::fromStdString(path_ + ".lock"));
    if (!lock.tryLock(lockWait_)) {
        // The change still reaches the book in memory, so a later update that gets the lock can
        // write it.
        if (change) change(book);
        tell("cannot write " + path_ + " (" + lockProblem(lock.error()) + ")");
        return false;
    }
    ProgressBook merged = read();
    // The file's record is the base, so on equal results its date and moves stay, as does its
    // first limit. The lock is held until the function returns, which keeps another game's update
    // from coming between this read and the write.
    merged.merge(book);
    book = std::move(merged);
    if (change) change(book);
    // The order matters: the copy must be made while the old file is still in place, and a failed
    // copy stops the write.
    return mayWrite_ && keepDamagedCopy(book) && write(book);
}

// A damaged entry gives way to a solution of the same maze; the file as it was is copied aside
// first, so the entry is not lost with it.
bool ProgressFile::keepDamagedCopy(const ProgressBook& book) {
    bool replaced = false;
    for (auto it = damaged_.begin(); it != damaged_.end() && !replaced; ++it) {
        const MazeProgress* now = book.find(it.key().toStdString());
        // An unsolved record does not count, because encodeProgress then keeps the damaged entry.
        replaced = now && now->solved;
    }
    if (!replaced) return true;
    const QString name = QString::fromStdString(path_);
    const QString copy = numbered(name, "damaged");
    if (!QFile::copy(name, copy)) {
        tell("cannot write " + path_ +
             ": a solution would replace a damaged entry, and the file "
             "cannot be copied aside first");
        return false;
    }
    tell(path_ + ": a solution replaces a damaged entry; the file as it was is kept as " +
         copy.toStdString());
    return true;
}

bool ProgressFile::write(const ProgressBook& book) {
    // QSaveFile writes to a temporary file and puts it in place on commit, so catchUp, which reads
    // without the lock, finds either the old file or the new one whole.
    QSaveFile file(QString::fromStdString(path_));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(encodeProgress(book, damaged_));
        // An error in the write above also makes commit fail, so this one test covers both.
        if (file.commit()) {
            // Keeps catchUp from reading back this game's own write.
            seen_ = stamp();
            return true;
        }
    }
    tell("cannot write " + path_ + " (" + file.errorString().toStdString() + ")");
    return false;
}

void ProgressFile::catchUp(ProgressBook& book) {
    if (stamp() == seen_) return;
    // Set before the checks below, so a file that is too large or unreadable is not tried again
    // until its time changes.
    seen_ = stamp();
    QFile file(QString::fromStdString(path_));
    if (file.size() > LargestFile || !file.open(QIODevice::ReadOnly)) return;
    std::string why;
    // A damaged file waits for the next write, which sets it aside under the lock.
    if (const auto decoded = decodeProgress(file.readAll(), why)) book.merge(decoded->book);
}

// A missing file gives an invalid time. Two invalid times are equal, so a file that stays missing
// counts as unchanged.
QDateTime ProgressFile::stamp() const {
    const QFileInfo info(QString::fromStdString(path_));
    return info.exists() ? info.lastModified() : QDateTime();
}

} // namespace kelmo

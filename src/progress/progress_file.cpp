// SPDX-License-Identifier: MIT
#include "progress/progress_file.h"

// own
#include "progress/progress_json.h"

// Qt
#include <QDateTime>
#include <QFile>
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

} // namespace

ProgressBook ProgressFile::load() {
    const QString name = QString::fromStdString(path_);
    if (!QFile::exists(name)) return {};
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        setAside("cannot be read (" + file.errorString().toStdString() + ")");
        return {};
    }
    if (file.size() > LargestFile) {
        setAside("is too large for a progress file");
        return {};
    }
    std::string why;
    if (auto book = decodeProgress(file.readAll(), why)) return std::move(*book);
    file.close();
    setAside("is " + why);
    return {};
}

void ProgressFile::setAside(const std::string& why) {
    const QString name = QString::fromStdString(path_);
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss");
    QString aside = name + ".damaged-" + stamp;
    for (int n = 2; QFile::exists(aside); ++n)
        aside = name + ".damaged-" + stamp + "-" + QString::number(n);
    if (QFile::rename(name, aside)) {
        tell(path_ + " " + why + "; kept as " + aside.toStdString() +
             ", and a fresh record begins");
        return;
    }
    mayWrite_ = false;
    tell(path_ + " " + why + " and cannot be set aside; progress is not saved in this game");
}

bool ProgressFile::save(const ProgressBook& book) {
    if (!mayWrite_) return false;
    QSaveFile file(QString::fromStdString(path_));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(encodeProgress(book));
        if (file.commit()) return true;
    }
    tell("cannot write " + path_ + " (" + file.errorString().toStdString() + ")");
    return false;
}

} // namespace kelmo

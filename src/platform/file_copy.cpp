// SPDX-License-Identifier: MIT
#include "platform/file_copy.h"

// own
#include "core/error_texts.h"
#include "core/run_time_error.h"
#include "files/text_file.h"

// Qt
#include <QFile>
#include <QSaveFile>

namespace kelmo {

// Loads the source into memory, then writes it through a QSaveFile, whose temporary file takes the
// target's name only on commit.
void copyFileReplacing(const std::string& fromPath, const std::string& toPath) {
    const QString from = QString::fromStdString(fromPath);
    const QString to = QString::fromStdString(toPath);
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) throw InOutError(2, errorText(ErrorKind::FileNotFound));
    const QByteArray bytes = source.readAll();
    QSaveFile target(to);
    // A short write skips commit(), so the temporary file is dropped and the old target stays.
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() ||
        !target.commit())
        throw InOutError(5, errorText(ErrorKind::AccessDenied));
}

} // namespace kelmo

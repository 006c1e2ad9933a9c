// SPDX-License-Identifier: MIT
#include "platform/bitmap.h"

// own
#include "platform/run_time_error.h"
#include "platform/text_file.h"

// Qt
#include <QFile>

namespace kelmo {

void TBitmap::LoadFromFile(const std::string& gamePath) {
    const std::string path = nativePath(resolveNameIgnoringCase(gamePath));
    if (!fileExists(path)) throw InOutError(2, "ファイルが見つかりません: " + path);
    QImage loaded;
    if (!loaded.load(QString::fromStdString(path), "BMP"))
        throw InOutError(0, "ビットマップ イメージが無効です: " + path);
    image_ = loaded.convertToFormat(QImage::Format_RGB32);
}

void TBitmap::SetSize(int width, int height) {
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::white);
}

} // namespace kelmo

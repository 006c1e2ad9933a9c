// SPDX-License-Identifier: MIT
// kelmo-paint: draws every picture the themes name into the play folder's Bmp/, plus a
// contact sheet, a board preview and the application icons for people to look at.
// own
#include "bmp_file.h"
#include "picture_set.h"
#include "previews.h"

// Qt
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>

// std
#include <cstdio>
#include <stdexcept>

namespace {

// Reads option and value pairs, then writes the bitmaps and whichever extra pictures were asked
// for. The bitmaps go out through writeBmp24 and the PNG files through savePng; both end in
// writeIfChanged, so a repeated run leaves equal files alone. Failures while drawing or writing
// arrive in main as exceptions and end with code 1, while a wrong command line prints the usage
// and ends with code 2.
void savePng(const QImage& image, const QString& path) {
    // Opening a file for writing does not create its folders, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes;
    // Encoding goes to memory because writeIfChanged needs the whole content to compare it with
    // the file.
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode " + path.toStdString());
    kelmo::paint::writeIfChanged(path, bytes);
}

void usage() {
    std::fputs("usage: kelmo-paint --bmp DIR [--sheet PNG] [--board PNG]\n"
               "                   [--icons DIR --icon-sizes N,N,...]\n",
               stderr);
}

} // namespace

int main(int argc, char** argv) {
    // Has to exist before anything draws text, since Qt's fonts depend on it.
    QGuiApplication app(argc, argv);
    QString bmpDir, sheet, board, icons, iconSizes;
    const QStringList args = app.arguments();
    // Each round takes an option and the value after it. An option given twice keeps its last
    // value.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString& option = args[i];
        QString* target = option == "--bmp"          ? &bmpDir
                          : option == "--sheet"      ? &sheet
                          : option == "--board"      ? &board
                          : option == "--icons"      ? &icons
                          : option == "--icon-sizes" ? &iconSizes
                                                     : nullptr;
        if (!target) {
            usage();
            return 2;
        }
        *target = args[i + 1];
    }
    // The bitmap folder is required, and the icon folder and sizes must be given together: the
    // comparison is true when just one of them is empty.
    if (bmpDir.isEmpty() || icons.isEmpty() != iconSizes.isEmpty()) {
        usage();
        return 2;
    }
    try {
        using namespace kelmo::paint;
        if (!QDir().mkpath(bmpDir)) throw std::runtime_error("cannot make " + bmpDir.toStdString());
        for (const Picture& picture : allPictures())
            writeBmp24(QDir(bmpDir).filePath(picture.fileName), render(picture));
        if (!sheet.isEmpty()) savePng(contactSheet(), sheet);
        if (!board.isEmpty()) savePng(boardPreview(), board);
        if (!icons.isEmpty())
            for (const QString& text : iconSizes.split(',')) {
                // Sizes are checked one at a time as they are drawn, so "32,x" writes the 32-pixel
                // icon before it fails on "x". An empty entry, as in "16,,32", fails too.
                bool ok = false;
                const int size = text.toInt(&ok);
                if (!ok || size < 1 || size > 1024)
                    throw std::runtime_error("no icon size: " + text.toStdString());
                // With the folder "icons" and size 48 this gives "icons/48x48/apps/kelmo.png".
                savePng(icon(size), QString("%1/%2x%2/apps/kelmo.png").arg(icons).arg(size));
            }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelmo-paint: %s\n", error.what());
        return 1;
    }
    return 0;
}

// SPDX-License-Identifier: MIT
// kelmo-maze-sheet: a board preview of chosen mazes for people to look at, each drawn from the
// play folder template at the game's own scale (48-pixel tiles from the board origin) inside the
// outline of the window's client area left of the side panel, so a maze that would not fit the
// window at scale 1 shows at once.
// own
#include "display/theme_table.h"
#include "files/record_files.h"

// Qt
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

// std
#include <array>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

// The client area left of the side panel and the board's place in it, as the game lays them out.
constexpr int ClientWidth = 1280 - 157, ClientHeight = 940;
constexpr int Origin = 32, Tile = 48, Label = 36, Gap = 24;

// The picture of a theme, found without regard to letter case as the game finds it.
QImage themePicture(const QDir& folder, const char* name) {
    const QString file = QString::fromUtf8(name + 1); // without the leading backslash
    const QStringList found = folder.entryList({file}, QDir::Files);
    QImage image(folder.filePath(found.isEmpty() ? file : found.front()));
    if (image.isNull()) throw std::runtime_error("no picture " + file.toStdString());
    return image;
}

struct Tiles {
    QImage floor, wall, box, goal, man;
};

Tiles tilesOf(const QDir& bmp, int theme) {
    const auto& p = kelmo::Themes.at(theme).pictures;
    return {themePicture(bmp, p[kelmo::FloorPicture]), themePicture(bmp, p[5]),
            themePicture(bmp, p[6]), themePicture(bmp, p[7]), themePicture(bmp, p[1])};
}

// One maze as the full redraw shows it, inside the client area's outline.
QImage panel(const kelmo::GameState& s, const Tiles& t, const QString& caption) {
    QImage image(ClientWidth, ClientHeight + Label, QImage::Format_RGB32);
    image.fill(QColor(166, 202, 240));
    QPainter painter(&image);
    painter.setFont(QFont("IPAGothic", 18));
    painter.drawText(QRect(8, 0, ClientWidth, Label), Qt::AlignVCenter, caption);
    painter.translate(0, Label);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(1, 1, ClientWidth - 2, ClientHeight - 2);
    for (int x = 0; x < s.GridWidth; ++x)
        for (int y = 0; y < s.GridHeight; ++y) {
            const std::int32_t code = s.MazeGrid(x, y);
            const QImage* picture = code == kelmo::Wall     ? &t.wall
                                    : kelmo::holdsBox(code) ? &t.box
                                    : kelmo::holdsMan(code) ? &t.man
                                    : code == kelmo::Goal   ? &t.goal
                                    : code == kelmo::Floor  ? &t.floor
                                                            : nullptr;
            if (picture) painter.drawImage(Origin + x * Tile, Origin + y * Tile, *picture);
        }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    std::string folder, out;
    int theme = 4, columns = 2;
    std::vector<int> numbers;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--template" && i + 1 < argc)
            folder = argv[++i];
        else if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (arg == "--theme" && i + 1 < argc)
            theme = std::atoi(argv[++i]);
        else
            numbers.push_back(std::atoi(argv[i]));
    }
    if (folder.empty() || out.empty() || numbers.empty() || theme < 1 || theme > 7) {
        std::fputs("usage: kelmo-maze-sheet --template DIR --out FILE.png [--theme 1..7] N...\n",
                   stderr);
        return 1;
    }
    try {
        const QDir root(QString::fromStdString(folder));
        const Tiles tiles = tilesOf(QDir(root.filePath("Bmp")), theme);
        const int rows = (int(numbers.size()) + columns - 1) / columns;
        const int panelHeight = ClientHeight + Label;
        QImage sheet(columns * ClientWidth + (columns + 1) * Gap,
                     rows * panelHeight + (rows + 1) * Gap, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            kelmo::GameState s;
            const std::string file = root.filePath("data/M%1.mzf").arg(numbers[i]).toStdString();
            kelmo::readMazeRecord(file, s);
            const QString caption = QString("%1: %2 × %3, limit %4")
                                        .arg(numbers[i])
                                        .arg(s.GridWidth)
                                        .arg(s.GridHeight)
                                        .arg(s.StepLimit);
            painter.drawImage(Gap + int(i % columns) * (ClientWidth + Gap),
                              Gap + int(i / columns) * (panelHeight + Gap),
                              panel(s, tiles, caption));
        }
        painter.end();
        if (!sheet.save(QString::fromStdString(out)))
            throw std::runtime_error("cannot write " + out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kelmo-maze-sheet: %s\n", e.what());
        return 1;
    }
    return 0;
}

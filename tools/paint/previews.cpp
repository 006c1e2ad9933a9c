// SPDX-License-Identifier: MIT
// Pictures for people rather than the game: the contact sheet, the board preview, the icon.
// own
#include "previews.h"
#include "picture_set.h"
#include "pictures.h"
// The game's own look of a box on a storage place.
#include "display/man_on_storage.h"
#include "display/stored_box.h"

// Qt
#include <QFont>
#include <QPainter>

// std
#include <array>

namespace kelmo::paint {
namespace {

// Composes larger images out of the single pictures that render makes for a theme. contactSheet
// and boardPreview both walk the list of themes, place a label with drawLabel and then copy
// rendered pictures beside or below it, with positions computed from the shared gap. icon stands
// apart and draws straight onto a transparent image of the size asked for.
constexpr int gap = 8, labelWidth = 170;

// Sized in pixels rather than points, so the labels keep their height whatever the screen's
// resolution.
QFont labelFont() {
    QFont font(bannerFontFamily());
    font.setPixelSize(18);
    return font;
}

void drawLabel(QPainter& painter, QRect area, const ThemeLook& theme) {
    painter.setFont(labelFont());
    painter.setPen(QColor(0x303040));
    painter.drawText(area, Qt::AlignVCenter | Qt::AlignLeft,
                     QString("%1  %2").arg(theme.number).arg(QString::fromUtf8(theme.caption)));
}

// A board with walls round the edge, goals, boxes, one box home and the man on a storage place.
constexpr std::array<const char*, 6> board{
    "########", "#. $   #", "#  + *##", "# $    #", "##  #  #", "########",
};

// Any character not listed, such as the space, is floor.
Slot slotOf(char cell) {
    switch (cell) {
    case '#':
        return Wall;
    case '.':
        return Goal;
    case '$':
    case '*':
        return Box;
    case '@':
    case '+':
        return ManDown;
    default:
        return Floor;
    }
}

} // namespace

QImage contactSheet() {
    const auto& themes = themeLooks();
    // The first theme alone sets the sheet's width, so every theme has to use the same picture
    // widths per slot; a wider one would run past the right edge.
    int width = labelWidth;
    for (int slot = 0; slot < slotCount; ++slot)
        width += pictureFor(themes[0], Slot(slot)).size.width() + gap;
    // Rows are as high as the panel, the picture the others are centred against, with two gaps
    // between one row and the next.
    const int rowHeight = panelSize.height() + gap * 2;
    QImage sheet(width + gap, rowHeight * int(themes.size()) + gap, QImage::Format_RGB32);
    sheet.fill(QColor(0xecebf2));
    QPainter painter(&sheet);
    int y = gap;
    for (const ThemeLook& theme : themes) {
        drawLabel(painter, QRect(gap, y, labelWidth, panelSize.height()), theme);
        int x = labelWidth;
        for (int slot = 0; slot < slotCount; ++slot) {
            const Picture picture = pictureFor(theme, Slot(slot));
            // Centres the picture on the panel's height: with a panel 100 high, a picture of 48
            // starts 26 below the top of the row.
            const int top = y + (panelSize.height() - picture.size.height()) / 2;
            painter.drawImage(x, top, render(picture));
            x += picture.size.width() + gap;
        }
        y += rowHeight;
    }
    return sheet;
}

QImage boardPreview() {
    const auto& themes = themeLooks();
    // 8 and 6 are the columns and rows of `board` and have to change with it.
    const int boardWidth = 8 * tileSize.width(), boardHeight = 6 * tileSize.height();
    // The extra 30 pixels hold the label, 24 high, and 2 pixels of space before the tiles start at
    // 26; the rest separates the board from the label below.
    const int cellWidth = boardWidth + gap * 2, cellHeight = boardHeight + 30;
    // Two columns of four cells, so there is room for eight themes. A ninth would be placed below
    // the image.
    QImage preview(cellWidth * 2 + gap, cellHeight * 4 + gap, QImage::Format_RGB32);
    preview.fill(QColor(0xecebf2));
    QPainter painter(&preview);
    for (int i = 0; i < int(themes.size()); ++i) {
        const ThemeLook& theme = themes[i];
        // Themes fill the cells row by row: index 5 lands in column 1 of row 2.
        const QPoint origin(gap + (i % 2) * cellWidth, gap + (i / 2) * cellHeight);
        drawLabel(painter, QRect(origin, QSize(boardWidth, 24)), theme);
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 8; ++column) {
                const char cell = board[row][column];
                const QImage goal = render(pictureFor(theme, Goal));
                // A box or man on a storage place has no slot of its own, so the game's own
                // functions blend it from the plain pictures. Other cells are a single picture.
                const QImage tile =
                    cell == '*'   ? storedBoxLook(render(pictureFor(theme, Box)), goal)
                    : cell == '+' ? manOnStorageLook(render(pictureFor(theme, ManDown)), goal,
                                                     render(pictureFor(theme, Floor)))
                                  : render(pictureFor(theme, slotOf(cell)));
                // The step between tiles is fixed at 48 here, while the image is sized from
                // tileSize, so the two must agree.
                painter.drawImage(origin + QPoint(column * 48, 26 + row * 48), tile);
            }
    }
    return preview;
}

QImage icon(int size) {
    // Premultiplied alpha is the form QPainter blends well in; the result is converted back to
    // plain alpha on return. The fill is needed because a new QImage holds undefined pixels.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawIcon(painter, size);
    // Painting has to be finished before the pixels are read for the conversion.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace kelmo::paint

// SPDX-License-Identifier: MIT
// The board filling the window: which part of the retained image is the board, and the strip over
// it with the maze's title, the pushes and the boxes stored.
#include "ui/tkelmo.h"

// own
#include "core/board_geometry.h"
#include "levels/maze_titles.h"
#include "light/game_light.h"
#include "options/option_values.h"
#include "platform/counted_text.h"
#include "view/scaled_view.h"

// Qt
#include <QPainter>

// std
#include <algorithm>

namespace kelmo {
namespace {

// Boxes on storage places and all boxes of the maze in use.
std::pair<int, int> boxesStored(const GameState& game) {
    int stored = 0, all = 0;
    for (int c = 0; c < std::min(game.GridWidth, CellGrid::MaxUsedSize); ++c)
        for (int r = 0; r < std::min(game.GridHeight, CellGrid::MaxUsedSize); ++r) {
            const std::int32_t code = game.MazeGrid(c, r);
            stored += code == CellCode::BoxOnGoal;
            all += code == CellCode::Box || code == CellCode::BoxOnGoal;
        }
    return {stored, all};
}

} // namespace

QRect TKelmo::BoardSource() const {
    // The maze with a margin as wide as the board's corner, where the hint writes its message.
    QRect used;
    if (Mode() == PlayMode::Editing && DesigningMaze())
        used = DesignArea();
    else if (Mode() == PlayMode::Editing) // the size tool reaches out to the largest grid
        used = QRect(Game.BoardLeft, Game.BoardTop, CellGrid::MaxUsedSize * geometry::EditCell,
                     CellGrid::MaxUsedSize * geometry::EditCell);
    else
        used = QRect(Game.BoardLeft, Game.BoardTop, Game.GridWidth * Game.TileWidth,
                     Game.GridHeight * Game.TileHeight);
    if (used.isEmpty()) return {};
    QRect source(0, 0, used.right() + 1 + Game.BoardLeft, used.bottom() + 1 + Game.BoardTop);
    if (Mode() == PlayMode::Ended) {
        const QSize banner =
            Images[ClearedImage].image().size().expandedTo(Images[GameOverImage].image().size());
        source |= QRect(QPoint(geometry::BannerLeft, geometry::BannerTop), banner);
        if (Note && Note->isVisible()) source |= Note->geometry().adjusted(0, 0, 8, 8);
    }
    return source;
}

void TKelmo::ApplyBoardFill() {
    View()->SetBoardFill(Showing(BoardFillsWindow) && GroupBox1 ? GroupBox1->width() : 0);
}

void TKelmo::DrawTitleStrip(QPainter& painter, const QRect& strip) {
    if (Mode() == PlayMode::Editing || Game.GridWidth <= 0) return;
    QFont font = painter.font();
    font.setPixelSize(std::max(8, strip.height() * 3 / 5));
    font.setBold(true);
    painter.setFont(font);
    const QRect text = strip.adjusted(strip.height() / 2, 0, -strip.height() / 2, 0);

    if (shownTitle_.maze != Game.MazeNo) {
        shownTitle_ = {Game.MazeNo, QString::fromStdString(MazeTitle(Game, Game.MazeNo))};
    }
    QString name = Translated(QT_TRANSLATE_NOOP("Kelmo", "迷路 %1")).arg(Game.MazeNo);
    if (!shownTitle_.text.isEmpty()) name += QStringLiteral("　") + shownTitle_.text;
    painter.setPen(colors::Navy);
    QRect named;
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, name, &named);

    // The solvability light beside the title: its lamp is a widget over the full-size board, which
    // the strip stands in for while the board fills the window.
    if (Session.light && !Session.light->Lamp().isHidden()) {
        const LightLamp& lamp = Session.light->Lamp();
        const int size = strip.height() / 2;
        const QRect dot(named.right() + strip.height(), strip.center().y() - size / 2, size, size);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(LightLamp::ColourOf(lamp.Reading().colour));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(dot);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(colors::Navy);
        painter.drawText(text.adjusted(dot.right() + size / 2 - text.left(), 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter, lamp.Caption());
    }

    // Once a game has ended, the maze in memory is its start again (a win reloads it) while the
    // board still shows the end: the counters would contradict the picture and the note.
    if (Mode() == PlayMode::Ended) return;
    const auto [stored, all] = boxesStored(Game);
    QString counters = Translated(QT_TRANSLATE_NOOP("Kelmo", "押した回数 %1")).arg(Game.PushCount) +
                       QStringLiteral("　") +
                       Translated(QT_TRANSLATE_NOOP("Kelmo", "格納 %1 / %2")).arg(stored).arg(all);
    painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, counters);

    // The last tenth of the step limit, in the warning colour.
    const int left = Game.StepLimit - Game.StepCount;
    if (Game.PlayActive && !Game.Unlimited && Game.StepLimit > 0 && left * 10 <= Game.StepLimit) {
        painter.setPen(colors::Red);
        painter.drawText(text, Qt::AlignHCenter | Qt::AlignVCenter,
                         Counted(QT_TRANSLATE_N_NOOP("Kelmo", "残り %n 歩"), left));
    }
}

} // namespace kelmo

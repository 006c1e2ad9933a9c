// SPDX-License-Identifier: MIT
#include "chooser/maze_list_model.h"

// own
#include "files/game_paths.h"
#include "platform/look.h"
#include "platform/translation.h"
#include "progress/result_text.h"

namespace kelmo {

// Keeps one optional summary per maze and turns it into card text, picture and roles for the view.
// The constructor takes over both callbacks of the catalogue, which therefore serves one model at
// a time. A reset empties the rows and starts a reading; arriving batches fill rows and signal the
// change. Painting a row asks for its thumbnail, and the catalogue's later call makes the view ask
// again, this time with the picture in the cache.
MazeListModel::MazeListModel(MazeCatalogue& catalogue, QObject* parent)
    : QAbstractListModel(parent), catalogue_(catalogue),
      placeholder_(ThumbnailSize, QImage::Format_RGB32) {
    placeholder_.fill(colors::SkyBlue);
    catalogue_.onSummaries = [this](const std::vector<MazeSummary>& batch) { arrived(batch); };
    catalogue_.onThumbnail = [this](const std::string& key) { thumbnailReady(key); };
}

// Rows are sized before the reading starts, so each arriving number has its place. The book is
// kept by pointer and must outlive its use here; records are looked up afresh at each call, so
// nothing of them is stored in the rows.
void MazeListModel::reset(const GameState& paths, int count, const ProgressBook& book,
                          const ThumbnailLook& look) {
    beginResetModel();
    rows_.assign(static_cast<std::size_t>(std::max(count, 0)), std::nullopt);
    titles_ = MazeTitles::read(Dir(paths, DataFolder));
    book_ = &book;
    look_ = look;
    endResetModel();
    catalogue_.readSummaries(paths, count);
}

const MazeSummary* MazeListModel::summary(int row) const {
    if (row < 0 || row >= int(rows_.size()) || !rows_[row]) return nullptr;
    return &*rows_[row];
}

// Null has several causes: the row is out of range or not read yet, its file is unreadable, no
// book is set, or the book has no entry for the key.
const MazeProgress* MazeListModel::progress(int row) const {
    const MazeSummary* maze = summary(row);
    return maze && maze->readable && book_ ? book_->find(maze->key) : nullptr;
}

int MazeListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QString MazeListModel::caption(int row) const {
    const QString number = QString::number(row + 1);
    const MazeSummary* maze = summary(row);
    // Row 4 shows "5" and an ellipsis until its summary arrives.
    if (!maze) return number + QStringLiteral("\n…");
    if (!maze->readable)
        return number + QStringLiteral("\n") +
               TranslatedMessage(QString::fromStdString(maze->problem));
    const MazeOrigin* origin = titles_.find(row + 1);
    QString text =
        origin && !origin->title.empty()
            ? Counted(QT_TRANSLATE_N_NOOP("Kelmo", "%1　%2\n%3×%4・箱 %n・上限 %5"), maze->boxes)
                  .arg(number, QString::fromStdString(origin->title), QString::number(maze->width),
                       QString::number(maze->height), QString::number(maze->limit))
            : Counted(QT_TRANSLATE_N_NOOP("Kelmo", "%1　%2×%3\n箱 %n・上限 %4"), maze->boxes)
                  .arg(number, QString::number(maze->width), QString::number(maze->height),
                       QString::number(maze->limit));
    const MazeProgress* p = progress(row);
    if (p && p->solved)
        return text + QStringLiteral("\n✔ ") + StepsAndPushes(p->bestSteps, p->bestPushes);
    return text + QStringLiteral("\n") + Translated(QT_TRANSLATE_NOOP("Kelmo", "未解決"));
}

QVariant MazeListModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (!index.isValid() || row >= int(rows_.size())) return {};
    switch (role) {
    case Qt::DisplayRole:
        return caption(row);
    case Qt::ToolTipRole: {
        // A long title is cut on its card; the tip shows it whole.
        const MazeOrigin* origin = titles_.find(row + 1);
        return origin ? QString::fromStdString(origin->title) : QString();
    }
    case Qt::DecorationRole: {
        const MazeSummary* maze = summary(row);
        if (!maze || !maze->readable) return placeholder_;
        // Asked only for rows being painted: this is where drawing is started.
        return catalogue_.thumbnail(*maze, look_).value_or(placeholder_);
    }
    case Qt::SizeHintRole:
        // Every card holds three lines under its picture, also while its maze is still being
        // read (the view sizes every card like the first one it measures).
        return QSize(ThumbnailSize.width() + 16, ThumbnailSize.height() + 60);
    case NumberRole:
        return row + 1;
    case SolvedRole: {
        const MazeProgress* p = progress(row);
        return p && p->solved;
    }
    case ReadRole:
        return summary(row) != nullptr;
    default:
        return {};
    }
}

// A batch is in ascending order without gaps, so its first and last numbers bound the changed
// rows: mazes 65 to 128 are rows 64 to 127. Numbers outside the list are skipped, and the signal
// is sent only if both ends lie inside it, as index would otherwise be invalid.
void MazeListModel::arrived(const std::vector<MazeSummary>& batch) {
    if (batch.empty()) return;
    for (const MazeSummary& maze : batch)
        if (maze.number >= 1 && maze.number <= int(rows_.size())) rows_[maze.number - 1] = maze;
    const int first = batch.front().number - 1, last = batch.back().number - 1;
    if (first >= 0 && last < int(rows_.size())) emit dataChanged(index(first), index(last));
}

// Does not stop at the first match: mazes with the same layout share a key and one drawing, so
// each of their rows must be repainted.
void MazeListModel::thumbnailReady(const std::string& mazeKey) {
    for (int row = 0; row < int(rows_.size()); ++row)
        if (rows_[row] && rows_[row]->key == mazeKey)
            emit dataChanged(index(row), index(row), {Qt::DecorationRole});
}

} // namespace kelmo

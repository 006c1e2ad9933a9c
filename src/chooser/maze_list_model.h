// SPDX-License-Identifier: MIT
#pragma once
// The chooser's list: one row per maze 1 .. MazeCount, with its thumbnail, its title, its figures
// and the player's best. Rows fill in as the catalogue reads the files; thumbnails are asked for
// only when the view paints a row, so a long list costs nothing until it is scrolled.

// own
#include "chooser/maze_catalogue.h"
#include "levels/maze_titles.h"
#include "progress/progress_book.h"

// Qt
#include <QAbstractListModel>

// std
#include <optional>
#include <vector>

namespace kelmo {

class MazeListModel : public QAbstractListModel {
public:
    enum Role { NumberRole = Qt::UserRole + 1, SolvedRole, ReadRole };

    MazeListModel(MazeCatalogue& catalogue, QObject* parent);

    // Starts the list of mazes 1 .. count of the play folder, with the player's record and the
    // thumbnails in the board's look.
    void reset(const GameState& paths, int count, const ProgressBook& book,
               const ThumbnailLook& look);

    // The summary of a row once read.
    const MazeSummary* summary(int row) const;
    // The player's record of a row's maze, if any.
    const MazeProgress* progress(int row) const;
    // The titles and origins of the mazes, read at the reset.
    const MazeTitles& titles() const { return titles_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void arrived(const std::vector<MazeSummary>& batch);
    void thumbnailReady(const std::string& mazeKey);
    QString caption(int row) const;

    MazeCatalogue& catalogue_;
    std::vector<std::optional<MazeSummary>> rows_;
    MazeTitles titles_;
    const ProgressBook* book_ = nullptr;
    ThumbnailLook look_;
    QImage placeholder_;
};

} // namespace kelmo

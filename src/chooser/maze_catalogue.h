// SPDX-License-Identifier: MIT
#pragma once
// Reads the maze files and draws their thumbnails off the window's thread. Results come back to
// the window's thread as queued calls, so the chooser only ever sees them between events; the
// game itself is never touched from a worker.

// own
#include "chooser/maze_summary.h"
#include "chooser/thumbnail.h"

// Qt
#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QThreadPool>

// std
#include <functional>
#include <optional>
#include <vector>

namespace kelmo {

class MazeCatalogue : public QObject {
public:
    explicit MazeCatalogue(QObject* parent = nullptr);
    ~MazeCatalogue() override;

    // Reads mazes 1 .. count of the play folder of `paths`; they arrive through onSummaries, a
    // batch at a time, in order. A new reading drops what an earlier one has still to deliver.
    void readSummaries(const GameState& paths, int count);
    std::function<void(const std::vector<MazeSummary>&)> onSummaries;

    // The maze's thumbnail in `look`: from the cache at once, or nullopt while it is drawn;
    // onThumbnail(maze key) tells when it is ready to be asked for again.
    std::optional<QImage> thumbnail(const MazeSummary& maze, const ThumbnailLook& look);
    std::function<void(const std::string& mazeKey)> onThumbnail;

    // Waits until every reading and drawing started so far has delivered (tests, benchmarks).
    void settle();

private:
    QThreadPool pool_;
    QCache<QString, QImage>
        cache_; // by look and maze key: a layout looks the same under any number
    QSet<QString> drawing_;
    unsigned reading_ = 0; // which reading is current
};

} // namespace kelmo

// SPDX-License-Identifier: MIT
#include "chooser/maze_catalogue.h"

// Qt
#include <QCoreApplication>
#include <QRunnable>

namespace kelmo {
namespace {

// Runs file reading and thumbnail drawing as jobs on a small pool and hands each result back
// through a queued call on this object. The counter, the cache and the set of drawings in progress
// are touched only in the object's own thread, so they need no lock. Summaries travel in batches
// of 64: 150 mazes arrive as 64, 64 and 22.
constexpr int SummaryBatch = 64;
// Enough thumbnails for several screens of the chooser, about 26 MB at most.
constexpr int CachedThumbnails = 400;

QString cacheKey(const ThumbnailLook& look, const std::string& mazeKey) {
    return QString::number(look.theme) + (look.emptyOutsideWalls ? '-' : '+') + '#' +
           QString::fromStdString(mazeKey);
}

} // namespace

MazeCatalogue::MazeCatalogue(QObject* parent) : QObject(parent), cache_(CachedThumbnails) {
    // Two cores are shared with the game's own thread and sound.
    pool_.setMaxThreadCount(2);
}

MazeCatalogue::~MazeCatalogue() {
    // Jobs not yet started are dropped and running ones waited for, since they hold a pointer to
    // this object.
    pool_.clear();
    pool_.waitForDone();
}

void MazeCatalogue::readSummaries(const GameState& paths, int count) {
    const unsigned reading = ++reading_;
    GameState folder;
    folder.StartDir = paths.StartDir;
    pool_.start(QRunnable::create([this, folder, count, reading] {
        std::vector<MazeSummary> batch;
        const auto deliver = [&] {
            QMetaObject::invokeMethod(
                this,
                [this, batch = std::move(batch), reading] {
                    // Compared on delivery, so a batch already queued when a newer reading starts
                    // is dropped too.
                    if (reading == reading_ && onSummaries) onSummaries(batch);
                },
                Qt::QueuedConnection);
            batch.clear();
        };
        for (int n = 1; n <= count; ++n) {
            batch.push_back(readMazeSummary(folder, n));
            if (int(batch.size()) == SummaryBatch) deliver();
        }
        if (!batch.empty()) deliver();
    }));
}

std::optional<QImage> MazeCatalogue::thumbnail(const MazeSummary& maze, const ThumbnailLook& look) {
    const QString key = cacheKey(look, maze.key);
    if (const QImage* cached = cache_.object(key)) return *cached;
    // Repeated paints of a card must not start a second drawing of the same key.
    if (drawing_.contains(key)) return std::nullopt;
    drawing_.insert(key);
    pool_.start(QRunnable::create([this, maze, look, key] {
        QImage image = drawThumbnail(maze, look);
        QMetaObject::invokeMethod(
            this,
            [this, image = std::move(image), key, mazeKey = maze.key] {
                drawing_.remove(key);
                cache_.insert(key, new QImage(image));
                if (onThumbnail) onThumbnail(mazeKey);
            },
            Qt::QueuedConnection);
    }));
    return std::nullopt;
}

// Finished jobs leave queued calls behind, so these are delivered by hand after the wait; the loop
// repeats while any drawing has yet to deliver.
void MazeCatalogue::settle() {
    do {
        pool_.waitForDone();
        QCoreApplication::sendPostedEvents(this);
    } while (!drawing_.isEmpty());
}

} // namespace kelmo

// SPDX-License-Identifier: MIT
// Opening the maze chooser on 1000 mazes, from nothing cached until the first screen of
// thumbnails is drawn, against showing an empty window of the same size.
#include "support/bench_game.h"

// own
#include "chooser/chooser_dialog.h"

// Qt
#include <QApplication>

// Google Benchmark
#include <benchmark/benchmark.h>

namespace kelmo::bench {
namespace {

constexpr int Mazes = 1000;

// A play folder of its own, so that the other benchmarks keep their mazes.
const GameState& thousandMazes() {
    static BenchFolder folder(BenchFolder::Mazes::Own);
    static GameState paths;
    if (!paths.StartDir.empty()) return paths;
    paths.StartDir = folder.path();
    const std::vector<std::vector<std::string>> shapes = {
        {"#######", "#@  $.#", "#######"},
        {"  #####", "###   #", "#.@$  #", "### $.#", "#.##$ #", "# # . ##", "#$ *$$.#", "#   .  #",
         "########"},
    };
    for (int n = 1; n <= Mazes; ++n)
        folder.writeMaze(n, shapes[n % shapes.size()], 100 + n);
    return paths;
}

void BM_ChooserOpens1000Mazes(benchmark::State& state) {
    BenchGame& bench = benchGame();
    const GameState& paths = thousandMazes();
    TKelmo& window = bench.window();
    ThumbnailLook look{bench.game().ThemeNo, {}, true};
    for (std::int32_t code = 0; code < 10; ++code)
        if (const TBitmap* picture = window.PictureFor(code))
            look.pictures[code] = picture->image();
    const ProgressBook book;
    for (auto _ : state) {
        MazeCatalogue catalogue;
        ChooserDialog chooser(catalogue, &window);
        chooser.open(paths, Mazes, book, look, 1);
        // Shown with its first screen of thumbnails: summaries in, painted, drawn, painted again.
        for (int round = 0; round < 2; ++round) {
            QApplication::processEvents();
            catalogue.settle();
            chooser.list()->viewport()->repaint();
        }
        chooser.reject();
    }
}

void BM_EmptyWindowShows(benchmark::State& state) {
    TKelmo& window = benchGame().window();
    for (auto _ : state) {
        QDialog dialog(&window);
        dialog.resize(900, 640);
        dialog.show();
        QApplication::processEvents();
        dialog.repaint();
        dialog.reject();
    }
}

BENCHMARK(BM_ChooserOpens1000Mazes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyWindowShows)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelmo::bench

// SPDX-License-Identifier: MIT
// The full redraw of a 22 × 17 maze (status fields, every tile, the man's cell found) against
// drawing its 374 tiles directly.
#include "support/bench_game.h"

// Google Benchmark
#include <benchmark/benchmark.h>

// std
#include <vector>

namespace kelmo::bench {
namespace {

// Both benchmarks start the same maze through benchGame(), then time one thing each: the window's
// whole Gamen call, or DrawCell over a tile list built before the loop. A failed check of the maze
// calls SkipWithError first, after which the timed loop runs no iterations.
constexpr int RoomMaze = 2;
constexpr int RoomTiles = 22 * 17;

void BM_Gamen(benchmark::State& state) {
    BenchGame& bench = benchGame();
    bench.startMaze(RoomMaze);
    if (bench.game().GridWidth * bench.game().GridHeight != RoomTiles)
        state.SkipWithError("maze 2 is not 22 × 17");
    for (auto _ : state)
        bench.window().Gamen();
    // Collected once after the loop, so that looking for errors adds nothing to the timed work.
    const std::string errors = bench.takeErrors();
    if (!errors.empty()) state.SkipWithError(errors.c_str());
}

void BM_GamenFloor(benchmark::State& state) {
    BenchGame& bench = benchGame();
    bench.startMaze(RoomMaze);
    TKelmo& window = bench.window();
    struct Tile {
        const TBitmap* picture;
        int column, row;
    };
    // Pictures are looked up before timing, so the loop pays for drawing alone. Cells without a
    // picture are dropped: one such cell leaves 373 entries and fails the check below.
    std::vector<Tile> tiles;
    for (int c = 0; c < bench.game().GridWidth; ++c)
        for (int r = 0; r < bench.game().GridHeight; ++r)
            if (const TBitmap* picture = window.PictureFor(bench.game().MazeGrid(c, r)))
                tiles.push_back({picture, c, r});
    if (tiles.size() != RoomTiles) state.SkipWithError("maze 2 does not draw 374 tiles");
    for (auto _ : state)
        for (const Tile& tile : tiles)
            window.DrawCell(*tile.picture, tile.column, tile.row);
}

BENCHMARK(BM_Gamen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GamenFloor)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelmo::bench

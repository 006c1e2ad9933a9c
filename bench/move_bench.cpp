// SPDX-License-Identifier: MIT
// A move through the key handler (rule, grid, counters, sound trigger and its tiles drawn) against
// drawing the same tiles alone; and a push as it reaches the screen through the scaled view. Maze 1
// is a corridor: the man has a free cell on his left and a box on his right with a long run of
// floor beyond it.
#include "support/bench_game.h"

// own
#include "light/game_light.h"
#include "options/option_values.h"
#include "view/scaled_view.h"

// Google Benchmark
#include <benchmark/benchmark.h>

// Qt
#include <QCoreApplication>
#include <QEvent>

// std
#include <atomic>
#include <cstdint>

namespace kelmo::bench {
namespace {

constexpr int CorridorMaze = 1, SmallMaze = 4, HallMaze = 5;
constexpr std::uint16_t LeftKey = 37, RightKey = 39;

struct Corridor {
    int row, start, lastBox; // the man's row and column at the start; the box's last free cell
};

Corridor startCorridor(int maze = CorridorMaze) {
    BenchGame& bench = benchGame();
    bench.startMaze(maze);
    GameState& game = bench.game();
    game.Unlimited = true; // no game over however many steps a run takes
    return {game.ManY, game.ManX, game.GridWidth - 2};
}

// Puts the man and the box back at the start once the box has reached the far wall.
void rewindWhenBlocked(GameState& game, const Corridor& corridor) {
    if (game.ManX + 1 < corridor.lastBox) return;
    game.MazeGrid(game.ManX, corridor.row) = CellCode::Floor;
    game.MazeGrid(game.ManX + 1, corridor.row) = CellCode::Floor;
    game.ManX = corridor.start;
    game.MazeGrid(corridor.start, corridor.row) = CellCode::Man;
    game.MazeGrid(corridor.start + 1, corridor.row) = CellCode::Box;
}

void reportFaults(benchmark::State& state, std::int64_t moves) {
    const std::string errors = benchGame().takeErrors();
    if (!errors.empty())
        state.SkipWithError(errors.c_str());
    else if (moves != static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError("a key press did not move the man");
}

// Every press pushes the box one cell: three tiles drawn and the push sound triggered.
void BM_Push(benchmark::State& state) {
    const Corridor corridor = startCorridor();
    TKelmo& window = benchGame().window();
    GameState& game = window.Game;
    const std::int32_t stepsBefore = game.StepCount;
    for (auto _ : state) {
        rewindWhenBlocked(game, corridor);
        std::uint16_t key = RightKey;
        window.FormKeyDown(key, Qt::NoModifier);
    }
    reportFaults(state, game.StepCount - stepsBefore);
}

// A push as the player's key makes it, with the board's warnings on: the handler, the check for a
// lost box and the start of the solvability light's search, as every push starts one once the last
// search has answered. The search answers at once here; its answer and the repaint are taken in
// outside the timing, as the player's screen takes them in between two keys. With `light` false the
// same pushes with the light turned off in オプション: the floor the light adds to.
void pushesInHall(benchmark::State& state, bool light) {
    const Corridor corridor = startCorridor(HallMaze);
    TKelmo& window = benchGame().window();
    GameState& game = window.Game;
    GameLight* lamp = window.Session.light.get();
    if (!lamp) {
        state.SkipWithError("the game has no light");
        return;
    }
    window.Options.Set(SolvabilityLight, light);
    lamp->SetSolve([](const HintPosition&, const std::atomic<bool>&) { return LevelSolution{}; });
    const int startedBefore = lamp->Search().Started();
    const std::int32_t stepsBefore = game.StepCount;
    for (auto _ : state) {
        state.PauseTiming();
        do
            QCoreApplication::processEvents();
        while (lamp->Search().Busy());
        rewindWhenBlocked(game, corridor);
        state.ResumeTiming();
        std::uint16_t key = RightKey;
        window.PlayKey(key);
    }
    const int searches = lamp->Search().Started() - startedBefore;
    lamp->SetSolve(LightSearch::solveWithinBound);
    window.Options.Set(SolvabilityLight, SolvabilityLight.fallback);
    reportFaults(state, game.StepCount - stepsBefore);
    if (light && searches < state.iterations())
        state.SkipWithError("a push did not start the light's search");
    if (!light && searches > 0) state.SkipWithError("the light searched while turned off");
}

void BM_PushStartingLight(benchmark::State& state) {
    pushesInHall(state, true);
}

void BM_PushLightOff(benchmark::State& state) {
    pushesInHall(state, false);
}

// The push's three tiles at the same cells, drawn directly.
void BM_PushFloor(benchmark::State& state) {
    const Corridor corridor = startCorridor();
    TKelmo& window = benchGame().window();
    int man = corridor.start;
    for (auto _ : state) {
        if (man + 1 >= corridor.lastBox) man = corridor.start;
        window.DrawCell(window.Images[BoxImage], man + 2, corridor.row);
        window.DrawCell(window.FloorImage, man, corridor.row);
        window.DrawCell(window.Images[ManRightImage], man + 1, corridor.row);
        ++man;
    }
}

// Presses alternate left and right: each a step onto floor, two tiles and the step sound.
void BM_Step(benchmark::State& state) {
    const Corridor corridor = startCorridor();
    TKelmo& window = benchGame().window();
    GameState& game = window.Game;
    const std::int32_t stepsBefore = game.StepCount;
    bool left = true;
    for (auto _ : state) {
        std::uint16_t key = left ? LeftKey : RightKey;
        window.FormKeyDown(key, Qt::NoModifier);
        left = !left;
    }
    reportFaults(state, game.StepCount - stepsBefore);
    if (game.ManX != corridor.start && game.ManX != corridor.start - 1)
        state.SkipWithError("the steps left the man's two cells");
}

void BM_StepFloor(benchmark::State& state) {
    const Corridor corridor = startCorridor();
    TKelmo& window = benchGame().window();
    bool left = true;
    for (auto _ : state) {
        const int from = left ? corridor.start : corridor.start - 1;
        const int to = left ? corridor.start - 1 : corridor.start;
        window.DrawCell(window.FloorImage, from, corridor.row);
        window.DrawCell(window.Images[left ? ManLeftImage : ManRightImage], to, corridor.row);
        left = !left;
    }
}

// Counts the paints of the view that shows the client area scaled, so that a figure is known to
// hold one paint for every move.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* viewport) : viewport_(viewport) {
        viewport->installEventFilter(this);
    }
    ~PaintCount() override { viewport_->removeEventFilter(this); }
    std::int64_t paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget* viewport_;
};

// What reaches the player's screen after a push: the view paints the push's three cells (the man's
// old cell, his new one and the box's), scaled, where they show (not under the side panel), at
// once rather than at the next screen refresh. Returns whether any of them shows.
bool paintPush(TKelmo& window, int firstColumn, int row) {
    const GameState& game = window.Game;
    const QRect cells(game.BoardLeft + firstColumn * game.TileWidth,
                      game.BoardTop + row * game.TileHeight, 3 * game.TileWidth, game.TileHeight);
    const QRegion shown = window.View()->BackdropArea(cells);
    window.View()->viewport()->repaint(shown);
    return !shown.isEmpty();
}

void reportPaints(benchmark::State& state, const PaintCount& count, std::int64_t shown) {
    if (count.paints < shown) state.SkipWithError("the view did not paint after every move");
}

// A push as the player sees it on a laptop screen, where the client area is shown scaled down:
// the key handler, then the view paints the push's cells.
void pushShown(benchmark::State& state, int maze) {
    const Corridor corridor = startCorridor(maze);
    TKelmo& window = benchGame().window();
    GameState& game = window.Game;
    QCoreApplication::processEvents();
    const PaintCount count(window.View()->viewport());
    const std::int32_t stepsBefore = game.StepCount;
    std::int64_t shown = 0;
    for (auto _ : state) {
        rewindWhenBlocked(game, corridor);
        std::uint16_t key = RightKey;
        window.FormKeyDown(key, Qt::NoModifier);
        shown += paintPush(window, game.ManX - 1, corridor.row);
    }
    reportFaults(state, game.StepCount - stepsBefore);
    reportPaints(state, count, shown);
    state.counters["scale"] = window.Scale();
    // The board magnified to fill the window beside the side panel (0 when it does not).
    state.counters["board scale"] =
        window.View()->FillsBoard() ? window.View()->Board().boardScale : 0.0;
}

// The push's three tiles drawn directly, then the same paint of the same cells.
void pushShownFloor(benchmark::State& state, int maze) {
    const Corridor corridor = startCorridor(maze);
    TKelmo& window = benchGame().window();
    QCoreApplication::processEvents();
    const PaintCount count(window.View()->viewport());
    int man = corridor.start;
    std::int64_t shown = 0;
    for (auto _ : state) {
        if (man + 1 >= corridor.lastBox) man = corridor.start;
        window.DrawCell(window.Images[BoxImage], man + 2, corridor.row);
        window.DrawCell(window.FloorImage, man, corridor.row);
        window.DrawCell(window.Images[ManRightImage], man + 1, corridor.row);
        shown += paintPush(window, man, corridor.row);
        ++man;
    }
    reportPaints(state, count, shown);
}

void BM_PushShown(benchmark::State& state) {
    pushShown(state, CorridorMaze);
}
void BM_PushShownFloor(benchmark::State& state) {
    pushShownFloor(state, CorridorMaze);
}
// On a 7 × 7 maze the board fills the window at about twice the side panel's scale.
void BM_PushShownMagnified(benchmark::State& state) {
    pushShown(state, SmallMaze);
}
void BM_PushShownMagnifiedFloor(benchmark::State& state) {
    pushShownFloor(state, SmallMaze);
}

BENCHMARK(BM_Push)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PushStartingLight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PushLightOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PushShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PushShownFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PushShownMagnified)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PushShownMagnifiedFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PushFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepFloor)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelmo::bench

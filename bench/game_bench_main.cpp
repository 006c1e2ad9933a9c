// SPDX-License-Identifier: MIT
// kelmo-bench: the game's handlers in one run, each against its floor, on the offscreen platform.
// Benchmark flags as usual (--benchmark_repetitions=N gives the medians the table shows).
#include "support/bench_game.h"
#include "support/median_table.h"

// own
#include "platform/application.h"

// Google Benchmark
#include <benchmark/benchmark.h>

// Qt
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// std
#include <cstdio>
#include <exception>

namespace {

using kelmo::bench::Figure;

std::vector<Figure> figures() {
    const auto play = [](const char* label, const char* name) {
        return Figure{label, name, "BM_EmptyCall", 20.0, std::nullopt, "file_access"};
    };
    return {
        {"a push: key handler, 3 tiles, push sound", "BM_Push", "BM_PushFloor", 50.0, 3.0, ""},
        {"a step: key handler, 2 tiles, step sound", "BM_Step", "BM_StepFloor", 50.0, 3.0, ""},
        {"a push with the solvability light starting its search (screen repainted between keys)",
         "BM_PushStartingLight", "BM_PushLightOff", 1000.0, 3.0, ""},
        {"a push shown at the 1366 × 768 fit: key handler, then the scaled view paints",
         "BM_PushShown", "BM_PushShownFloor", 50.0, 3.0, ""},
        {"a push shown at the 1366 × 768 fit on a 7 × 7 maze, the board magnified to fill the "
         "window: key handler, then the view paints",
         "BM_PushShownMagnified", "BM_PushShownMagnifiedFloor", 50.0, 3.0, ""},
        play("`song1` (wave)", "BM_Song1"),
        play("`song2` (wave)", "BM_Song2"),
        play("`song3` (wave)", "BM_Song3"),
        play("`song4` (MIDI, playing)", "BM_Song4"),
        play("`song4` (MIDI, from silence)", "BM_Song4FromSilence"),
        {"`Gamen`, 22 × 17 maze", "BM_Gamen", "BM_GamenFloor", std::nullopt, std::nullopt, ""},
        {"`MLoad`, 27 × 27 maze", "BM_MLoad", "BM_ReadBytes", std::nullopt, std::nullopt, ""},
        {"`MSave`, 27 × 27 maze, changed bytes", "BM_MSave", "BM_WriteBytes", std::nullopt,
         std::nullopt, ""},
        {"`MSave`, 27 × 27 maze, unchanged bytes (skipped)", "BM_MSaveUnchanged", "BM_WriteBytes",
         std::nullopt, std::nullopt, ""},
        {"maze chooser: 1000 mazes, first screen of thumbnails", "BM_ChooserOpens1000Mazes",
         "BM_EmptyWindowShows", 500000.0, std::nullopt, ""},
    };
}

// A 1366 × 768 laptop screen, on which the window shows its client area scaled down as many
// players see it; and options of the benchmark's own, so the player's are neither read nor
// written: a returning player's, who has seen how to play and has the board fill the window.
void prepareScreen(const QTemporaryDir& folder) {
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    QDir().mkpath(folder.filePath(QStringLiteral("config/kelmo")));
    QFile options(folder.filePath(QStringLiteral("config/kelmo/kelmo.conf")));
    if (options.open(QIODevice::WriteOnly)) options.write("[help]\nhowToPlaySeen=true\n");
    options.close();
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(R"({"screens": [{"name": "laptop", "width": 1366, "height": 768}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = kelmo::bench::commandLine(argc, argv);
    const QTemporaryDir folder;
    prepareScreen(folder);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        kelmo::TApplication application(argc, argv);
        application.Title = QStringLiteral("Kelmo");
        kelmo::bench::BenchGame game;
        kelmo::bench::setBenchGame(&game);
        kelmo::bench::MedianTable table(figures());
        benchmark::RunSpecifiedBenchmarks(&table);
        benchmark::Shutdown();
        const int missed = table.print(command);
        kelmo::bench::setBenchGame(nullptr);
        return missed == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelmo-bench: %s\n", error.what());
        return 1;
    }
}

// SPDX-License-Identifier: MIT
#include "bench_game.h"

// own
#include "platform/application.h"

// Google Benchmark
#include <benchmark/benchmark.h>

// Qt
#include <QCoreApplication>

// std
#include <stdexcept>

namespace kelmo::bench {
namespace {

BenchGame* current = nullptr;

} // namespace

BenchGame::BenchGame() : folder_(BenchFolder::Mazes::Own) {
    TApplication::instance().setErrorSink(
        [this](const std::string& text) { errors_.push_back(text); });
    window_ = std::make_unique<TKelmo>(folder_.path());
    window_->show();
    QCoreApplication::processEvents();
    if (!window_->StartupComplete())
        throw std::runtime_error("the game did not start: " + takeErrors());
    // Start-up reads its tune on a worker thread; the sound font it opens is start-up's file work,
    // not a play's, and must be done before the first play loop begins.
    window_->MPly4.WaitUntilRead();
}

BenchGame::~BenchGame() {
    window_.reset();
    TApplication::instance().setErrorSink(nullptr);
}

void BenchGame::startMaze(int number) {
    window_->Game.MazeNo = number;
    window_->Game.AskFileOnLoad = 0;
    window_->BitInitClick();
    QCoreApplication::processEvents();
}

std::string BenchGame::takeErrors() {
    std::string joined;
    for (const std::string& error : errors_)
        joined += (joined.empty() ? "" : "; ") + error;
    errors_.clear();
    return joined;
}

BenchGame& benchGame() {
    if (!current) throw std::logic_error("no game window for the benchmarks");
    return *current;
}

void setBenchGame(BenchGame* game) {
    current = game;
}

void emptyCall(TKelmo& window) {
    TKelmo* escaped = &window;
    benchmark::DoNotOptimize(escaped);
}

} // namespace kelmo::bench

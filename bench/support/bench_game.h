// SPDX-License-Identifier: MIT
#pragma once
// The game window as the benchmarks use it: started in a benchmark play folder on the offscreen
// platform, shown, with error boxes collected instead of shown.

// own
#include "bench_folder.h"
#include "ui/tkelmo.h"

// std
#include <memory>
#include <string>
#include <vector>

namespace kelmo::bench {

class BenchGame {
public:
    BenchGame(); // needs a running TApplication
    ~BenchGame();

    TKelmo& window() { return *window_; }
    GameState& game() { return window_->Game; }
    const BenchFolder& folder() const { return folder_; }

    // Restarts on maze `number` of the folder, drawn in full, and lets the window repaint.
    void startMaze(int number);

    // Error boxes shown since the last call, joined; empty when none.
    std::string takeErrors();

private:
    BenchFolder folder_;
    std::unique_ptr<TKelmo> window_;
    std::vector<std::string> errors_;
};

// The one game of a benchmark run, made by main before the benchmarks run.
BenchGame& benchGame();
void setBenchGame(BenchGame* game);

// Keeps the compiler from dropping or merging a call that does nothing.
[[gnu::noinline]] void emptyCall(TKelmo& window);

} // namespace kelmo::bench

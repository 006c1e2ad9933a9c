// SPDX-License-Identifier: MIT
// Reading and writing a 27 × 27 maze file through the game's own handlers, against moving the same
// bytes with plain system calls: a whole read, and a write made safe the same way (a temporary
// file flushed to disk, then renamed over the old one). A save of unchanged bytes is skipped by
// the game and measured apart, beside the real write.
#include "support/bench_game.h"

// own
#include "files/game_paths.h"
#include "files/text_file.h"

// Google Benchmark
#include <benchmark/benchmark.h>

// std
#include <fstream>
#include <iterator>

// POSIX
#include <fcntl.h>
#include <unistd.h>

namespace kelmo::bench {
namespace {

constexpr int LargeMaze = 3;

std::string largeMazeFile() {
    BenchGame& bench = benchGame();
    bench.startMaze(LargeMaze);
    return mazePath(bench.game(), LargeMaze);
}

void reportErrors(benchmark::State& state) {
    const std::string errors = benchGame().takeErrors();
    if (!errors.empty()) state.SkipWithError(errors.c_str());
}

void BM_MLoad(benchmark::State& state) {
    largeMazeFile();
    TKelmo& window = benchGame().window();
    for (auto _ : state) {
        window.Game.MazeNo = LargeMaze;
        window.MLoad();
    }
    if (window.Game.GridWidth != 27 || window.Game.GridHeight != 27)
        state.SkipWithError("maze 3 is not 27 × 27");
    reportErrors(state);
}

void BM_ReadBytes(benchmark::State& state) {
    const std::string path = largeMazeFile();
    char buffer[65536];
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ssize_t total = 0;
        for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
            total += got;
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
}

// A real write: the step limit alternates between two values, so every save changes the file.
void BM_MSave(benchmark::State& state) {
    largeMazeFile();
    TKelmo& window = benchGame().window();
    window.Game.AskFileOnSave = 0;
    const std::int32_t limits[2] = {window.Game.StepLimit, window.Game.StepLimit + 1};
    int turn = 0;
    for (auto _ : state) {
        window.Game.StepLimit = limits[turn ^= 1];
        window.Game.FilePath = mazePath(window.Game, LargeMaze);
        window.MSave();
    }
    window.Game.StepLimit = limits[0];
    window.MSave();
    reportErrors(state);
}

// The same save when the file already holds these bytes, which the game skips.
void BM_MSaveUnchanged(benchmark::State& state) {
    largeMazeFile();
    TKelmo& window = benchGame().window();
    window.Game.AskFileOnSave = 0;
    for (auto _ : state) {
        window.Game.FilePath = mazePath(window.Game, LargeMaze);
        window.MSave();
    }
    reportErrors(state);
}

void BM_WriteBytes(benchmark::State& state) {
    const std::string path = largeMazeFile();
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const std::string temporary = path + ".bench";
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            state.SkipWithError("write failed");
        ::fsync(fd);
        ::close(fd);
        ::rename(temporary.c_str(), path.c_str());
    }
}

BENCHMARK(BM_MLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MSaveUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteBytes)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelmo::bench

// SPDX-License-Identifier: MIT
// A play on each sound channel against an empty call. Opening a channel does the file work, so a
// play must touch no file: every open and read in the play folder during the timed loop is counted
// (file_access), and the loop is bracketed by two marker look-ups that a system call trace can
// find ("plays-begin", "plays-end"), so that bench/run.sh counts every file any thread opens.
#include "support/bench_game.h"
#include "support/file_watch.h"

// own
#include "platform/music_thread.h"

// Google Benchmark
#include <benchmark/benchmark.h>

// SDL
#include <SDL.h>
#include <SDL_mixer.h>

// std
#include <string>
#include <vector>

// POSIX
#include <unistd.h>

namespace kelmo::bench {
namespace {

// The game's own folders only: other programs on the machine may read the shared sound font at
// any time, so its reads are left to the system call trace, which sees this process alone.
std::vector<std::string> watchedFolders() {
    const BenchFolder& folder = benchGame().folder();
    return {folder.path(), folder.path() + "/音源", folder.path() + "/Bmp",
            folder.path() + "/data"};
}

// Seen by `strace -e trace=access`; the path never exists.
void marker(const char* name) {
    const std::string path = std::string("/kelmo-bench-marker/") + name;
    (void)::access(path.c_str(), F_OK);
}

template <typename Play> void measurePlays(benchmark::State& state, Play play) {
    FileWatch watch(watchedFolders());
    watch.take();
    marker("plays-begin");
    for (auto _ : state)
        play();
    marker("plays-end");
    state.counters["file_access"] = watch.take();
    const std::string errors = benchGame().takeErrors();
    if (!errors.empty()) state.SkipWithError(errors.c_str());
}

void BM_EmptyCall(benchmark::State& state) {
    TKelmo& window = benchGame().window();
    measurePlays(state, [&] { emptyCall(window); });
}

void BM_Song1(benchmark::State& state) {
    TKelmo& window = benchGame().window();
    measurePlays(state, [&] { window.song1(); });
}
void BM_Song2(benchmark::State& state) {
    TKelmo& window = benchGame().window();
    measurePlays(state, [&] { window.song2(); });
}
void BM_Song3(benchmark::State& state) {
    TKelmo& window = benchGame().window();
    measurePlays(state, [&] { window.song3(); });
}

// The music channel while its tune plays: a play leaves it playing.
void BM_Song4(benchmark::State& state) {
    TKelmo& window = benchGame().window();
    window.song4();
    measurePlays(state, [&] { window.song4(); });
}

// The music channel from silence: every play starts the tune through the synthesizer. Between
// plays, untimed, the start runs on the music thread, the music stops and the mixer renders a
// buffer or so, so that the synthesizer has taken in the stop before the next start. (Without the
// wait for the start, the halt could come first and the tune play on into the next play.)
void BM_Song4FromSilence(benchmark::State& state) {
    TKelmo& window = benchGame().window();
    measurePlays(state, [&] {
        state.PauseTiming();
        music_thread::drain();
        Mix_HaltMusic();
        SDL_Delay(30);
        state.ResumeTiming();
        window.song4();
    });
}

BENCHMARK(BM_EmptyCall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Song1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Song2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Song3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Song4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Song4FromSilence)->Unit(benchmark::kMicrosecond)->Iterations(40);

} // namespace
} // namespace kelmo::bench

// SPDX-License-Identifier: MIT
// kelmo-bench-startup: process start to the window's first paint, the game against a bare Qt
// window with the same menu bar, runs interleaved in one session; and the peak memory (resident
// set) of each, the game's after its tune and sound font have loaded. Each run forks and executes
// the program in a fresh copy of the play folder built by the content target, and times from just
// before the fork to the byte the program writes when its window paints (see shown_signal.h).
//
//   kelmo-bench-startup [--runs N] [--phases]
//     15 runs of each by default, after 2 warm-up runs; --phases has the game print the time of
//     each phase of its start-up on standard error.
#include "../support/bench_folder.h"
#include "../support/median_table.h"

// std
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

// POSIX
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using kelmo::bench::formatMicros;

struct Sample {
    double micros;
    double peakMegabytes;
    bool fontLoaded;
};

struct Program {
    const char* label;
    const char* path;
    std::vector<Sample> samples;
};

bool printPhases = false;

Sample runOnce(const char* program, const std::string& folder) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const auto start = std::chrono::steady_clock::now();
    const long long startNanos =
        std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        // The child keeps only the pipe's writing end, as descriptor 3.
        if (::chdir(folder.c_str()) != 0 || ::dup2(pipeEnds[1], 3) < 0) std::_Exit(126);
        ::setenv("KELMO_BENCH_SHOWN_FD", "3", 1);
        if (printPhases) ::setenv("KELMO_BENCH_T0", std::to_string(startNanos).c_str(), 1);
        ::execl(program, program, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(pipeEnds[1]);
    pollfd ready{pipeEnds[0], POLLIN, 0};
    char byte = 0;
    const bool shown = ::poll(&ready, 1, 60'000) == 1 && ::read(pipeEnds[0], &byte, 1) == 1;
    const auto shownAt = std::chrono::steady_clock::now();
    char font = 'N';
    if (shown && ::poll(&ready, 1, 60'000) == 1 && ::read(pipeEnds[0], &font, 1) != 1) font = 'N';
    ::close(pipeEnds[0]);
    if (!shown) ::kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (!shown)
        throw std::runtime_error(std::string(program) +
                                 " ended without showing its window (status " +
                                 std::to_string(status) + ")");
    return {std::chrono::duration<double, std::micro>(shownAt - start).count(),
            usage.ru_maxrss / 1024.0, font == 'F'};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename Field> double medianOf(const Program& program, Field field) {
    std::vector<double> values;
    for (const Sample& sample : program.samples)
        values.push_back(field(sample));
    return median(values);
}

} // namespace

int main(int argc, char** argv) {
    int runs = 15;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--phases") == 0)
            printPhases = true;
        else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
    const std::string command = kelmo::bench::commandLine(argc, argv);

    try {
        const kelmo::bench::BenchFolder folder(kelmo::bench::BenchFolder::Mazes::Shipped);
        Program game{
            "the game (`TApplication` + `TKelmo`, start-up in full)", KELMO_BENCH_STARTUP_GAME, {}};
        Program bare{"bare Qt window, same menu bar", KELMO_BENCH_STARTUP_BARE, {}};
        constexpr int WarmUps = 2;
        for (int run = 0; run < WarmUps + runs; ++run) {
            // Alternate which goes first, so that neither always runs on a warmer machine.
            Program* order[2] = {&game, &bare};
            if (run % 2) std::swap(order[0], order[1]);
            for (Program* program : order) {
                const Sample sample = runOnce(program->path, folder.path());
                if (run >= WarmUps) program->samples.push_back(sample);
            }
        }

        const auto time = [](const Sample& s) { return s.micros; };
        const auto memory = [](const Sample& s) { return s.peakMegabytes; };
        const double gameTime = medianOf(game, time), bareTime = medianOf(bare, time);
        const double gameMemory = medianOf(game, memory), bareMemory = medianOf(bare, memory);
        const bool fontLoaded = std::all_of(game.samples.begin(), game.samples.end(),
                                            [](const Sample& s) { return s.fontLoaded; });
        for (const Program* program : {&game, &bare}) {
            std::printf("%s:", program->label);
            for (const Sample& sample : program->samples)
                std::printf(" %.1f", sample.micros / 1000);
            std::printf(" ms\n");
        }

        const bool timeMet = gameTime <= 1.5 * bareTime;
        const bool memoryMet = gameMemory < 150 && fontLoaded;
        std::printf("\n`%s` (%d runs of each, medians)\n\n", command.c_str(), runs);
        std::printf("| figure | median | floor | ratio | target | met |\n");
        std::printf("|---|---:|---:|---:|---|---|\n");
        std::printf("| start-up to window shown | %s | %s | %.2f | ≤ 1.5× floor | %s |\n",
                    formatMicros(gameTime).c_str(), formatMicros(bareTime).c_str(),
                    gameTime / bareTime, timeMet ? "yes" : "**no**");
        std::printf("| peak memory (sound font %s) | %.1f MB | %.1f MB | %.2f | "
                    "< 150 MB with the sound font loaded | %s |\n",
                    fontLoaded ? "loaded" : "**not loaded**", gameMemory, bareMemory,
                    gameMemory / bareMemory, memoryMet ? "yes" : "**no**");
        return timeMet && memoryMet ? 0 : 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelmo-bench-startup: %s\n", error.what());
        return 1;
    }
}

// SPDX-License-Identifier: MIT
#include "solver/level_solver.h"

// own
#include "solver/push_search.h"
#include "solver/solver.h"

// std
#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace kelmo {
namespace {

using Clock = std::chrono::steady_clock;

// The find stage's workers, all of them whatever the cores, as each order wins on other mazes:
// greedy is quickest on open rooms, the weighted ones on tighter mazes, the fewest pushes where
// the bound misleads the greedy ones into long dead ends, and the last finds short solutions.
struct Order {
    int costWeight, boundWeight;
    bool countSteps;
};
constexpr std::array<Order, 4> FindOrders{
    {{0, 1, false}, {1, 3, false}, {1, 1, false}, {1, 5, true}}};

// Improve-stage searches by steps, each less greedy than the last.
constexpr std::array<int, 3> ImproveWeights{4, 2, 1};

constexpr auto Poll = std::chrono::milliseconds(10);
constexpr auto ProgressEvery = std::chrono::milliseconds(100);

int pushesIn(const std::string& moves) {
    return static_cast<int>(
        std::count_if(moves.begin(), moves.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
}

// What the workers share: the best solution so far and the flag that ends them.
class Shared {
public:
    explicit Shared(const std::atomic<bool>* cancel) : cancel_(cancel) {}

    std::atomic<bool> stop{false};
    // The steps of the best solution, for the proof to beat; set after the moves themselves.
    std::atomic<int> stepsToBeat{std::numeric_limits<int>::max()};

    void offer(const PushSearchResult& r) {
        std::lock_guard lock(mutex_);
        positions_ += r.positions;
        if (r.end != PushSearchEnd::Found) return;
        if (!hasMoves_ || r.moves.size() < best_.size()) {
            best_ = r.moves, hasMoves_ = true;
            stepsToBeat = static_cast<int>(
                std::min<std::size_t>(best_.size(), std::numeric_limits<int>::max() - 1));
        }
    }
    void addPositions(std::size_t positions) {
        std::lock_guard lock(mutex_);
        positions_ += positions;
    }
    bool hasSolution() {
        std::lock_guard lock(mutex_);
        return hasMoves_;
    }
    std::size_t bestSteps() {
        std::lock_guard lock(mutex_);
        return best_.size();
    }
    std::string best() {
        std::lock_guard lock(mutex_);
        return best_;
    }
    std::size_t positions() {
        std::lock_guard lock(mutex_);
        return positions_;
    }
    bool cancelled() const { return cancel_ && cancel_->load(); }

    // Waits until every worker is done, the deadline passes, the caller cancels or `enough`
    // holds; then stops and joins them.
    void wait(std::vector<std::thread>& workers, std::atomic<int>& running,
              Clock::time_point deadline, const std::function<void()>& onProgress,
              const std::function<bool()>& enough = {}) {
        auto nextProgress = Clock::now() + ProgressEvery;
        while (running.load() > 0 && Clock::now() < deadline && !cancelled() &&
               !(enough && enough())) {
            std::this_thread::sleep_for(Poll);
            if (onProgress && Clock::now() >= nextProgress) {
                onProgress();
                nextProgress += ProgressEvery;
            }
        }
        stop = true;
        for (std::thread& t : workers)
            t.join();
        workers.clear();
    }

private:
    const std::atomic<bool>* cancel_;
    std::mutex mutex_;
    std::string best_;
    bool hasMoves_ = false;
    std::size_t positions_ = 0;
};

std::size_t positionsFor(std::size_t bytes, int boxes) {
    return std::max<std::size_t>(bytes / bytesPerPosition(boxes), 1024);
}

std::size_t fewestStepsPositionsFor(std::size_t bytes, const Board& board) {
    return std::max<std::size_t>(bytes / fewestStepsBytesPerPosition(board), 1024);
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

Clock::time_point after(Clock::time_point start, double seconds) {
    return start + std::chrono::duration_cast<Clock::duration>(
                       std::chrono::duration<double>(std::clamp(seconds, 0.0, 1e6)));
}

} // namespace

LevelSolution solveLevel(const Board& board, const LevelLimits& limits) {
    const auto start = Clock::now();
    const auto deadline = after(start, limits.seconds);
    const int boxes = static_cast<int>(board.boxes().size());
    LevelSolution result;
    const auto finish = [&] {
        result.steps = static_cast<int>(result.moves.size());
        result.pushes = pushesIn(result.moves);
        result.seconds = secondsSince(start);
        return result;
    };

    // Find.
    Shared found(limits.cancel);
    std::atomic<bool> exhausted{false};
    {
        const int orders = static_cast<int>(FindOrders.size());
        const int count = std::clamp(limits.threads > 0 ? limits.threads : orders, 1, orders);
        std::atomic<int> running{count};
        std::vector<std::thread> workers;
        for (int i = 0; i < count; ++i)
            workers.emplace_back([&, order = FindOrders[i]] {
                PushSearchSettings s;
                s.costWeight = order.costWeight;
                s.boundWeight = order.boundWeight;
                s.countSteps = order.countSteps;
                s.maxPositions = positionsFor(limits.memoryBytes / count, boxes);
                s.deadline = deadline;
                s.stop = &found.stop;
                const PushSearchResult r = searchPushes(board, s);
                found.offer(r);
                if (r.end == PushSearchEnd::Exhausted) exhausted = true;
                if (r.end != PushSearchEnd::Stopped) found.stop = true;
                --running;
            });
        found.wait(workers, running, deadline, limits.onProgress);
    }
    result.positions = found.positions();
    result.foundSeconds = secondsSince(start);
    if (!found.hasSolution()) {
        if (exhausted) result.verdict = Verdict::Unsolvable;
        return finish();
    }
    result.verdict = Verdict::Found;
    result.moves = found.best();
    if (!limits.improve || found.cancelled() || Clock::now() >= deadline) return finish();

    // Improve: the proof of the fewest steps beside searches by steps for a shorter solution. The
    // proof keeps only positions that could lead below the best solution so far, and ends once
    // none is left: then the best is the shortest.
    Shared better(limits.cancel);
    better.offer({PushSearchEnd::Found, result.moves, 0});
    std::atomic<bool> proven{false};
    std::string fewest;
    std::atomic<int> running{2};
    std::vector<std::thread> workers;
    workers.emplace_back([&] {
        SolveLimits s;
        s.seconds = secondsSince(start) < limits.seconds ? limits.seconds - secondsSince(start) : 0;
        s.maxPositions = fewestStepsPositionsFor(limits.memoryBytes / 2, board);
        s.stop = &better.stop;
        s.stepsToBeat = &better.stepsToBeat;
        const Solution r = solve(board, s);
        better.addPositions(r.positions);
        if (r.outcome == SolveOutcome::Solved || r.outcome == SolveOutcome::NoneShorter) {
            fewest = r.outcome == SolveOutcome::Solved ? r.moves : better.best();
            proven = true;
            better.stop = true;
        }
        --running;
    });
    workers.emplace_back([&] {
        for (int weight : ImproveWeights) {
            PushSearchSettings s;
            s.costWeight = 1;
            s.boundWeight = weight;
            s.countSteps = true;
            s.maxPositions = positionsFor(limits.memoryBytes / 2, boxes);
            s.deadline = deadline;
            s.stop = &better.stop;
            const PushSearchResult r = searchPushes(board, s);
            better.offer(r);
            if (r.end == PushSearchEnd::Stopped && better.stop) break;
        }
        --running;
    });
    // The short improve time is enough unless the best is still longer than wanted.
    const auto improveEnd = std::min(deadline, after(Clock::now(), limits.improveSeconds));
    better.wait(workers, running, deadline, limits.onProgress, [&] {
        return Clock::now() >= improveEnd &&
               (!limits.stepsWanted ||
                better.bestSteps() <= static_cast<std::size_t>(std::max(*limits.stepsWanted, 0)));
    });
    result.positions += better.positions();
    if (proven) {
        result.verdict = Verdict::Fewest;
        result.moves = fewest;
    } else {
        result.moves = better.best();
    }
    return finish();
}

LevelSolution solvePosition(const CellGrid& grid, int width, int height, int manX, int manY,
                            double seconds, const std::atomic<bool>& cancel) {
    LevelLimits limits;
    limits.seconds = seconds;
    limits.cancel = &cancel;
    return solvePosition(grid, width, height, manX, manY, limits);
}

LevelSolution solvePosition(const CellGrid& grid, int width, int height, int manX, int manY,
                            const LevelLimits& limits) {
    return solveLevel(Board::fromPosition(grid, width, height, manX, manY), limits);
}

LevelLimits hintLimits(std::optional<int> stepsLeft, const std::atomic<bool>& cancel) {
    LevelLimits limits;
    limits.seconds = HintSeconds;
    limits.improveSeconds = HintImproveSeconds;
    limits.stepsWanted = stepsLeft;
    limits.cancel = &cancel;
    return limits;
}

const char* verdictName(Verdict verdict) {
    switch (verdict) {
    case Verdict::Fewest:
        return "fewest";
    case Verdict::Found:
        return "found";
    case Verdict::Unsolvable:
        return "unsolvable";
    case Verdict::NotFound:
        break;
    }
    return "not found";
}

} // namespace kelmo

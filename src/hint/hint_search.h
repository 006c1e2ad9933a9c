// SPDX-License-Identifier: MIT
#pragma once
// One search for a hint at a time, on a thread of its own so that the window keeps running. The
// answer comes back on the window's thread through a queued call. A cancelled search hands back
// nothing, and the thread never outlives this object: it is told to stop and waited for. A search
// that fails with anything but the solver's refusal of a position is a fault, shown in the error
// box on the window's thread, never taken for a search that ran out of time.

// own
#include "hint/hint_advice.h"

// Qt
#include <QObject>

// std
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

namespace kelmo {

class HintSearch : public QObject {
public:
    // The search itself, run on the worker thread; it reads only its arguments.
    using Solve =
        std::function<LevelSolution(const HintPosition&, const std::atomic<bool>& cancel)>;
    // The solver within the hint's bounds (hintLimits).
    static LevelSolution solveWithinBound(const HintPosition& from,
                                          const std::atomic<bool>& cancel);

    explicit HintSearch(Solve solve = solveWithinBound);
    ~HintSearch() override;

    // Starts a search from `from`; false, and nothing changes, while one is running.
    bool Start(const HintPosition& from);
    bool Running() const { return job_ != nullptr; }
    // Stops the running search; its answer is dropped.
    void Cancel();
    // Replaces the search (tests); a running one is stopped and waited for first.
    void SetSolve(Solve solve);

    // The answer of the search started last, with the position it was asked for.
    std::function<void(const HintPosition& from, const LevelSolution& solution)> OnAnswer;

private:
    struct Job {
        HintPosition from;
        std::atomic<bool> cancel{false};
    };
    void stop();
    void answered(const std::shared_ptr<Job>& job, const LevelSolution& solution);
    void failed(const std::shared_ptr<Job>& job, const std::exception_ptr& fault);

    Solve solve_;
    std::shared_ptr<Job> job_; // the running search
    std::thread thread_;       // the last search's thread, joined before the next starts
};

} // namespace kelmo

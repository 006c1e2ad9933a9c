// SPDX-License-Identifier: MIT
#pragma once
// The solvability light's search: the hint's search with a shorter bound, on a thread of its own
// below the window's priority. At most one runs at a time. A new position cancels the running
// search at once and waits its turn without holding up the window: it starts when the cancelled
// one has ended, and only the newest position waits, so a held arrow key queues one search, not
// one a push. A cancelled search hands back nothing; a fault shows in the error box.

// own
#include "hint/hint_search.h"

// Qt
#include <QObject>

// std
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace kelmo {

// The light settles within this bound, or shows that it could not.
inline constexpr double LightSeconds = 1.0;

class LightSearch : public QObject {
public:
    using Solve = HintSearch::Solve;
    // The hint's search bounded to LightSeconds.
    static LevelSolution solveWithinBound(const HintPosition& from,
                                          const std::atomic<bool>& cancel);

    explicit LightSearch(Solve solve = solveWithinBound);
    ~LightSearch() override;

    // Searches from `from` as soon as no other search runs; a running one is cancelled.
    void Start(const HintPosition& from);
    // Drops the running and the waiting search.
    void Cancel();
    bool Busy() const { return running_ != nullptr || waiting_.has_value(); }
    // Replaces the search (tests); a running one is stopped and waited for first.
    void SetSolve(Solve solve);
    // Searches started so far, and the most that ran at once (tests, benchmarks).
    int Started() const { return started_; }
    int MostAtOnce() const { return mostAtOnce_; }

    std::function<void(const HintPosition& from, const LevelSolution& solution)> OnAnswer;

private:
    struct Job {
        HintPosition from;
        std::atomic<bool> cancel{false};
    };
    void launch();
    void ended(const std::shared_ptr<Job>& job, const LevelSolution& solution,
               const std::exception_ptr& fault);
    void stop();

    Solve solve_;
    std::shared_ptr<Job> running_;        // the thread's job until its end comes back
    std::optional<HintPosition> waiting_; // asked for while another search ran
    std::thread thread_;
    std::atomic<int> atOnce_{0}, mostAtOnce_{0};
    int started_ = 0;
};

} // namespace kelmo

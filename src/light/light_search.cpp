// SPDX-License-Identifier: MIT
#include "light/light_search.h"

// own
#include "platform/application.h"
#include "platform/thread_priority.h"

// std
#include <stdexcept>

namespace kelmo {

LevelSolution LightSearch::solveWithinBound(const HintPosition& from,
                                            const std::atomic<bool>& cancel) {
    LevelLimits limits = hintLimits(from.stepsLeft, cancel);
    limits.seconds = LightSeconds;
    return solvePosition(from.grid, from.width, from.height, from.manX, from.manY, limits);
}

LightSearch::LightSearch(Solve solve) : solve_(std::move(solve)) {}

LightSearch::~LightSearch() {
    stop();
    // Qt drops an end still queued for this object when it is destroyed.
}

void LightSearch::stop() {
    Cancel();
    if (thread_.joinable()) thread_.join();
    running_.reset();
}

void LightSearch::SetSolve(Solve solve) {
    stop();
    solve_ = std::move(solve);
}

void LightSearch::Start(const HintPosition& from) {
    waiting_ = from;
    if (running_)
        running_->cancel = true;
    else
        launch();
}

void LightSearch::Cancel() {
    waiting_.reset();
    if (running_) running_->cancel = true;
}

void LightSearch::launch() {
    // The last search has reported its end, the last thing its thread does.
    if (thread_.joinable()) thread_.join();
    auto job = std::make_shared<Job>();
    job->from = std::move(*waiting_);
    waiting_.reset();
    running_ = job;
    ++started_;
    thread_ = std::thread([this, job] {
        lowerThisThreadsPriority();
        const int atOnce = ++atOnce_;
        for (int most = mostAtOnce_;
             most < atOnce && !mostAtOnce_.compare_exchange_weak(most, atOnce);)
            ;
        LevelSolution solution;
        std::exception_ptr fault;
        try {
            solution = solve_(job->from, job->cancel);
        } catch (const std::invalid_argument&) {
            solution = LevelSolution{}; // a position the solver refuses settles nothing
        } catch (...) {
            fault = std::current_exception();
        }
        --atOnce_;
        QMetaObject::invokeMethod(
            this, [this, job, solution, fault] { ended(job, solution, fault); },
            Qt::QueuedConnection);
    });
}

void LightSearch::ended(const std::shared_ptr<Job>& job, const LevelSolution& solution,
                        const std::exception_ptr& fault) {
    if (job != running_) return; // stopped meanwhile by SetSolve or the end of the window
    running_.reset();
    if (waiting_) launch();
    if (fault) {
        runGuarded([&] { std::rethrow_exception(fault); });
        return;
    }
    if (!job->cancel && OnAnswer) OnAnswer(job->from, solution);
}

} // namespace kelmo

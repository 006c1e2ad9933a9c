// SPDX-License-Identifier: MIT
#include "hint/hint_search.h"

// own
#include "platform/application.h"

// std
#include <stdexcept>

namespace kelmo {

LevelSolution HintSearch::solveWithinBound(const HintPosition& from,
                                           const std::atomic<bool>& cancel) {
    return solvePosition(from.grid, from.width, from.height, from.manX, from.manY,
                         hintLimits(from.stepsLeft, cancel));
}

HintSearch::HintSearch(Solve solve) : solve_(std::move(solve)) {}

HintSearch::~HintSearch() {
    stop();
    // Qt drops an answer still queued for this object when it is destroyed.
}

void HintSearch::stop() {
    Cancel();
    if (thread_.joinable()) thread_.join();
}

void HintSearch::SetSolve(Solve solve) {
    stop();
    solve_ = std::move(solve);
}

bool HintSearch::Start(const HintPosition& from) {
    if (Running()) return false;
    // The previous search has answered or was cancelled: its thread ends at once or very soon.
    if (thread_.joinable()) thread_.join();
    auto job = std::make_shared<Job>();
    job->from = from;
    job_ = job;
    thread_ = std::thread([this, job] {
        LevelSolution solution;
        std::exception_ptr fault;
        try {
            solution = solve_(job->from, job->cancel);
        } catch (const std::invalid_argument&) {
            // A position the solver refuses gets no answer, like one it cannot finish in time.
            solution = LevelSolution{};
        } catch (...) {
            // Anything else is a fault of the game, not a hard maze: it is reported as one.
            fault = std::current_exception();
        }
        QMetaObject::invokeMethod(
            this,
            [this, job, solution, fault] {
                if (fault)
                    failed(job, fault);
                else
                    answered(job, solution);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void HintSearch::Cancel() {
    if (job_) job_->cancel = true;
    job_.reset();
}

void HintSearch::failed(const std::shared_ptr<Job>& job, const std::exception_ptr& fault) {
    if (job == job_) job_.reset();
    // On the window's thread, inside the error boundary: the error box shows what went wrong.
    runGuarded([&] { std::rethrow_exception(fault); });
}

void HintSearch::answered(const std::shared_ptr<Job>& job, const LevelSolution& solution) {
    if (job != job_) return; // cancelled meanwhile
    job_.reset();
    if (OnAnswer) OnAnswer(job->from, solution);
}

} // namespace kelmo

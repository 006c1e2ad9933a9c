// SPDX-License-Identifier: MIT
#include "platform/music_thread.h"

// std
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace kelmo::music_thread {
namespace {

struct Queue {
    std::mutex mutex;
    std::condition_variable posted, done;
    std::deque<std::function<void()>> work;
    bool running = false;             // a piece of work taken from the queue has not finished yet
    std::atomic<bool> unwoken{false}; // work was posted since the thread was last woken

    Queue() {
        // The thread waits for work for the life of the process; it holds nothing to release.
        std::thread([this] { serve(); }).detach();
    }

    void serve() {
        std::unique_lock lock(mutex);
        for (;;) {
            posted.wait(lock, [this] { return !work.empty(); });
            std::function<void()> next = std::move(work.front());
            work.pop_front();
            running = true;
            lock.unlock();
            next();
            lock.lock();
            running = false;
            if (work.empty()) done.notify_all();
        }
    }

    // The work is queued under the lock the thread tests it under, so a wake-up after the push
    // can never be lost.
    void wake() {
        if (unwoken.exchange(false)) posted.notify_one();
    }
};

std::atomic<Queue*> made{nullptr}; // the queue once it exists, for the audio device's callback

Queue& queue() {
    // Never destroyed: the thread may still wait on it while the process exits.
    static Queue* const instance = [] {
        auto* q = new Queue;
        made.store(q);
        return q;
    }();
    return *instance;
}

} // namespace

void post(std::function<void()> work) {
    Queue& q = queue();
    const std::lock_guard lock(q.mutex);
    q.work.push_back(std::move(work));
    q.unwoken.store(true);
}

void wakeIfPosted() {
    // Nothing can be posted before the queue exists, and the callback must not make it.
    if (Queue* q = made.load()) q->wake();
}

void drain() {
    Queue& q = queue();
    q.wake();
    std::unique_lock lock(q.mutex);
    q.done.wait(lock, [&q] { return q.work.empty() && !q.running; });
}

} // namespace kelmo::music_thread

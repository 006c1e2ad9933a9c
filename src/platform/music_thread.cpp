// SPDX-License-Identifier: MIT
#include "platform/music_thread.h"

// std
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
    bool running = false; // a piece of work taken from the queue has not finished yet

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
};

Queue& queue() {
    // Never destroyed: the thread may still wait on it while the process exits.
    static Queue* const instance = new Queue;
    return *instance;
}

} // namespace

void post(std::function<void()> work) {
    Queue& q = queue();
    {
        const std::lock_guard lock(q.mutex);
        q.work.push_back(std::move(work));
    }
    q.posted.notify_one();
}

void drain() {
    Queue& q = queue();
    std::unique_lock lock(q.mutex);
    q.done.wait(lock, [&q] { return q.work.empty() && !q.running; });
}

} // namespace kelmo::music_thread

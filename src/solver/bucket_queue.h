// SPDX-License-Identifier: MIT
#pragma once
// The open positions of a search by their order value (a small whole number): one bucket per
// value, the lowest non-empty bucket first, and in it the newest entry first, which is the
// deeper position and ends sooner.

// std
#include <algorithm>
#include <cstddef>
#include <vector>

namespace kelmo {

template <class Entry> class BucketQueue {
public:
    void push(std::size_t order, const Entry& entry) {
        if (order >= buckets_.size()) buckets_.resize(order + 1);
        buckets_[order].push_back(entry);
        lowest_ = std::min(lowest_, order);
    }

    // False when the queue is empty.
    bool pop(Entry& entry) {
        while (lowest_ < buckets_.size() && buckets_[lowest_].empty())
            ++lowest_;
        if (lowest_ >= buckets_.size()) return false;
        entry = buckets_[lowest_].back();
        buckets_[lowest_].pop_back();
        return true;
    }

private:
    std::vector<std::vector<Entry>> buckets_;
    std::size_t lowest_ = 0;
};

} // namespace kelmo

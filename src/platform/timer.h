// SPDX-License-Identifier: MIT
#pragma once
// A timer that runs OnTimer every Interval milliseconds; an interval of 0 stops it.

// Qt
#include <QTimer>

// std
#include <functional>

namespace kelmo {

class TTimer {
public:
    explicit TTimer(QObject* owner, int interval = 1000);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    std::function<void()> OnTimer;

    // Runs one tick as the timer would, for tests.
    void Tick();

private:
    QTimer* timer_;
    int interval_;
};

} // namespace kelmo

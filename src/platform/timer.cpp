// SPDX-License-Identifier: MIT
#include "platform/timer.h"

// own
#include "platform/application.h"

namespace kelmo {

// Wraps a QTimer whose timeouts go through Tick, and starts or stops it with the interval.
TTimer::TTimer(QObject* owner, int interval) : timer_(new QTimer(owner)), interval_(0) {
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Tick(); });
    SetInterval(interval);
}

void TTimer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    if (milliseconds > 0)
        timer_->start(milliseconds);
    else
        timer_->stop();
}

void TTimer::Tick() {
    // Without a handler a tick does nothing; otherwise the handler runs through runGuarded.
    if (OnTimer) runGuarded(OnTimer);
}

} // namespace kelmo

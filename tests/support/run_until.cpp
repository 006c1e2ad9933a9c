// SPDX-License-Identifier: MIT
// own
#include "run_until.h"

// Qt
#include <QElapsedTimer>
#include <QTest>

namespace kelmo::testing {

bool runUntil(const std::function<bool()>& done, int deadlineMs) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        // Checked only after `done` has failed, so a condition that already holds succeeds at
        // once, whatever the deadline.
        if (waited.elapsed() > deadlineMs) return false;
        QTest::qWait(5);
    }
    return true;
}

} // namespace kelmo::testing

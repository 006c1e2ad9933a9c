// SPDX-License-Identifier: MIT
#include "platform/thread_priority.h"

// std
#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#else
#include <QThread>
#endif

namespace kelmo {

void lowerThisThreadsPriority() {
#if defined(__linux__)
    // Linux keeps the nice value per thread; raising it needs no privilege.
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    constexpr int Lower = 10, Nicest = 19;
    const int now = getpriority(PRIO_PROCESS, thread);
    setpriority(PRIO_PROCESS, thread, now + Lower > Nicest ? Nicest : now + Lower);
#else
    QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}

} // namespace kelmo

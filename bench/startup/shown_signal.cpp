// SPDX-License-Identifier: MIT
#include "shown_signal.h"

// Qt
#include <QApplication>
#include <QEvent>

// std
#include <cstdio>
#include <cstdlib>
#include <ctime>

// POSIX
#include <unistd.h>

namespace kelmo::bench {
namespace {

// signalWhenShown installs this filter on the whole application, so it sees events for other
// objects too and has to pick out the first paint inside its window. It then writes one byte,
// calls the callback, writes the second and exits the process, so it acts only once.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget& window, std::function<bool()> fontLoaded, int fd)
        : QObject(&window), window_(window), fontLoaded_(std::move(fontLoaded)), fd_(fd) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // A child widget's paint counts as well; one in another top-level window, such as an open
        // menu, does not.
        if (!widget || widget->window() != &window_) return false;
        const char shown = 'S';
        (void)::write(fd_, &shown, 1);
        const char font = fontLoaded_() ? 'F' : 'N';
        (void)::write(fd_, &font, 1);
        // The measurement ends here; tearing down the window is not part of it.
        std::_Exit(0);
    }

private:
    QWidget& window_;
    std::function<bool()> fontLoaded_;
    int fd_;
};

} // namespace

void phase(const char* name) {
    static const char* t0 = std::getenv("KELMO_BENCH_T0");
    if (!t0) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // With T0 at 5000000000 and the clock at 5 s and 12500000 ns, the difference is 12500000,
    // printed as 12.5 ms.
    const double nanos = double(now.tv_sec) * 1e9 + double(now.tv_nsec) - std::strtod(t0, nullptr);
    std::fprintf(stderr, "  %-28s %6.1f ms\n", name, nanos / 1e6);
}

void signalWhenShown(QWidget& window, std::function<bool()> fontLoaded) {
    const char* fd = std::getenv("KELMO_BENCH_SHOWN_FD");
    if (!fd || !*fd) return;
    qApp->installEventFilter(new FirstPaint(window, std::move(fontLoaded), std::atoi(fd)));
}

} // namespace kelmo::bench

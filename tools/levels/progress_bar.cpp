// SPDX-License-Identifier: MIT
#include "progress_bar.h"

namespace kelmo {
namespace {

// Draws a bar, a count, a spinner and a label on one terminal line, each drawing overwriting the
// last.
constexpr int BarWidth = 30;
constexpr char Spinner[] = "|/-\\";

} // namespace

ProgressBar::ProgressBar(std::ostream& out, int total, bool enabled)
    : out_(out), total_(total), enabled_(enabled) {}

void ProgressBar::update(int done, const std::string& label) {
    done_ = done;
    label_ = label;
    draw();
}

void ProgressBar::tick() {
    ++turns_;
    draw();
}

void ProgressBar::draw() {
    if (!enabled_) return;
    if (!shown_ && std::chrono::steady_clock::now() - started_ < std::chrono::seconds(1)) return;
    shown_ = true;
    // With 7 of 20 done, 7 * 30 / 20 fills 10 of the 30 places; a total of 0 shows a full bar.
    const int filled = total_ > 0 ? done_ * BarWidth / total_ : BarWidth;
    out_ << "\r[" << std::string(filled, '#') << std::string(BarWidth - filled, '.') << "] "
         << done_ << "/" << total_ << " " << Spinner[turns_ % 4] << " " << label_ << "\x1b[K"
         << std::flush;
}

void ProgressBar::clear() {
    // shown_ stays set, so the next update() or tick() redraws at once.
    if (shown_) out_ << "\r\x1b[K" << std::flush;
}

} // namespace kelmo

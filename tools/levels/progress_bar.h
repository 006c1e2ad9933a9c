// SPDX-License-Identifier: MIT
#pragma once
// A one-line progress bar on a terminal stream, shown only once the work has taken more than a
// second, so that quick runs print nothing extra. A log or a pipe never gets it: the owner says
// whether the stream is a terminal.

// std
#include <chrono>
#include <ostream>
#include <string>

namespace kelmo {

class ProgressBar {
public:
    ProgressBar(std::ostream& out, int total, bool enabled);
    ~ProgressBar() { clear(); }

    void update(int done, const std::string& label); // draws when a second has passed
    void tick();                                     // turns the spinner during a long item
    void clear();                                    // wipes the bar before other output

private:
    void draw();

    std::ostream& out_;
    int total_;
    bool enabled_;
    int done_ = 0;
    int turns_ = 0;
    std::string label_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

} // namespace kelmo

// SPDX-License-Identifier: MIT
#pragma once

// std
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

// A source error that names the file and line, so a typo in a recipe or score is easy to find.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Line {
    int number = 0;
    bool indented = false;
    std::vector<std::string> words;
};

// Reads a text file into lines of whitespace-separated words; '#' starts a comment.
std::vector<Line> readLines(const std::string& path);

[[noreturn]] void fail(const Line& line, const std::string& message);
double toNumber(const Line& line, const std::string& word);

} // namespace synth

// SPDX-License-Identifier: MIT
#include "text_lines.h"

// std
#include <cctype>
#include <fstream>
#include <sstream>

namespace synth {

namespace {
// Splits a text file into numbered lists of words and reports errors by file and line. readLines
// stores its path here and fail puts it before the line number, so messages name the file opened
// last, even for a Line read from an earlier one.
std::string currentFile;
}

std::vector<Line> readLines(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw SourceError(path + ": cannot open");
    currentFile = path;
    std::vector<Line> lines;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // In "F#4 # lead" the first '#' follows a letter and stays; the second follows a space and
        // cuts the text there.
        if (auto hash = text.find('#'); hash != std::string::npos) {
            // '#' right after a note letter is a sharp, not a comment.
            while (hash != std::string::npos && hash > 0 &&
                   std::isalpha(static_cast<unsigned char>(text[hash - 1])))
                hash = text.find('#', hash + 1);
            if (hash != std::string::npos) text.erase(hash);
        }
        Line line;
        line.number = number;
        line.indented = !text.empty() && (text[0] == ' ' || text[0] == '\t');
        std::istringstream words(text);
        for (std::string word; words >> word;)
            line.words.push_back(word);
        // Blank lines are dropped but still counted, so numbers match the file.
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

void fail(const Line& line, const std::string& message) {
    throw SourceError(currentFile + ":" + std::to_string(line.number) + ": " + message);
}

double toNumber(const Line& line, const std::string& word) {
    try {
        std::size_t used = 0;
        double value = std::stod(word, &used);
        // For "12x" stod stops after 2 of 3 characters, which ends in fail.
        if (used == word.size()) return value;
    } catch (const std::exception&) {
    }
    fail(line, "not a number: " + word);
}

} // namespace synth

// SPDX-License-Identifier: MIT
// kelmo-levels: brings mazes in from the plain-text level notation players share, takes them
// out again, and solves them.
// own
#include "level_export.h"
#include "level_import.h"
#include "level_source.h"
#include "progress_bar.h"
#include "solve_command.h"

// std
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

// POSIX
#include <unistd.h>

namespace {

// Command line of the level tool: parse() splits the arguments into a command, options and
// operands, run() passes them to the import, export or solve code, and main() turns a failed parse
// or an exception into exit status 1. During an import, TerminalProgress forwards the callbacks to
// a ProgressBar on standard error, apart from the results on standard output.
constexpr const char* Usage =
    "usage: kelmo-levels import FILE [--folder DIR] [--seconds S]\n"
    "       kelmo-levels export N [N | A-B ...] [--folder DIR]\n"
    "       kelmo-levels solve FILE|N [--folder DIR] [--seconds S]\n"
    "DIR is the play folder (default: the current folder); mazes live in DIR/data.\n"
    "S bounds the solver per level (default 10 for import, 60 for solve).\n";

// The import's progress as a bar on standard error, when it is a terminal.
class TerminalProgress : public kelmo::ImportProgress {
public:
    // The bar needs the number of playable levels, so it is built here; until then bar_ is null
    // and the other callbacks do nothing.
    void started(int playable) override {
        bar_ =
            std::make_unique<kelmo::ProgressBar>(std::cerr, playable, ::isatty(STDERR_FILENO) != 0);
    }
    void solving(int done, const std::string& name) override {
        if (bar_) bar_->update(done, name);
    }
    void tick() override {
        if (bar_) bar_->tick();
    }
    void pause() override {
        if (bar_) bar_->clear();
    }

private:
    std::unique_ptr<kelmo::ProgressBar> bar_;
};

struct Arguments {
    std::string command;
    std::vector<std::string> operands;
    std::string folder = ".";
    // 0 stands for no bound given: import then keeps the default of ImportOptions, and solve uses
    // 60. Text that std::atof cannot read also gives 0.
    double seconds = 0.0;
};

bool parse(int argc, char** argv, Arguments& a) {
    if (argc < 2) return false;
    a.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that comes last, without its value, fails this test and falls through to the
        // "--" branch, which rejects the command line.
        if ((arg == "--folder" || arg == "--seconds") && i + 1 < argc) {
            if (arg == "--folder")
                a.folder = argv[++i];
            else
                a.seconds = std::atof(argv[++i]);
        } else if (arg.rfind("--", 0) == 0) {
            return false;
        } else {
            a.operands.push_back(arg);
        }
    }
    // Every command needs at least one operand; whether the command itself exists is decided in
    // run().
    return !a.operands.empty();
}

int run(const Arguments& a) {
    if (a.command == "import") {
        kelmo::ImportOptions options;
        options.folder = a.folder;
        if (a.seconds > 0) options.secondsPerLevel = a.seconds;
        int status = 0;
        for (const std::string& file : a.operands) {
            // A fresh object per file gives each import its own bar, with its own total and
            // starting time. options.progress must be set again each round, as it points to this
            // local object.
            TerminalProgress progress;
            options.progress = &progress;
            const auto result = kelmo::importLevels(file, options, std::cout, std::cerr);
            std::cout << file << ": " << result.imported << " imported, " << result.skipped
                      << " skipped\n";
            if (result.skipped > 0) status = 2;
        }
        return status;
    }
    if (a.command == "export") {
        // The numbers of all operands are gathered before anything is exported, so one bad operand
        // returns 1 with nothing written to standard output.
        std::vector<int> numbers;
        for (const std::string& operand : a.operands) {
            try {
                kelmo::addMazeNumbers(operand, numbers);
            } catch (const std::exception&) {
                std::cerr << "kelmo-levels: not a maze number or range of 1 .. " << kelmo::MostMazes
                          << ": " << operand << "\n";
                return 1;
            }
        }
        std::cout << kelmo::exportMazes(numbers, a.folder);
        return 0;
    }
    if (a.command == "solve") {
        int status = 0;
        for (const std::string& operand : a.operands) {
            const int s = kelmo::runSolve(operand, a.folder, a.seconds > 0 ? a.seconds : 60.0,
                                          std::cout, std::cerr);
            // Keeps the highest status: operands that return 0, 2 and 1 give 2.
            status = std::max(status, s);
        }
        return status;
    }
    std::cerr << Usage;
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!parse(argc, argv, arguments)) {
        std::cerr << Usage;
        return 1;
    }
    try {
        return run(arguments);
    } catch (const std::exception& e) {
        std::cerr << "kelmo-levels: " << e.what() << "\n";
        return 1;
    }
}

// SPDX-License-Identifier: MIT
// The program entry: answers --version and --help on the command line, otherwise creates the
// application and its one window and runs until the window closes.

// own
#include "platform/application.h"
#include "ui/tkelmo.h"

// std
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* Usage =
    "使い方: kelmo [--version] [--help]\n"
    "Kelmo: a puzzle game. Walk the man through the maze and push every box onto a storage\n"
    "place within the allowed number of steps.\n"
    "The game plays in the current folder, which holds data/ (settings, mazes, saved games),\n"
    "Bmp/ (pictures) and 音源/ (sounds and music). The kelmo-launcher command prepares that\n"
    "folder under ~/.local/share/kelmo and starts the game there.\n"
    "Keys: arrow keys or the numeric keypad 4, 8, 6, 2 move the man.\n";

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("kelmo %s\n", KELMO_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
    }
    kelmo::TApplication application(argc, argv);
    application.Title = QStringLiteral("Kelmo");
    kelmo::TKelmo window;
    window.show();
    return application.Run();
}

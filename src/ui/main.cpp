// SPDX-License-Identifier: MIT
// The program entry: answers --version and --help on the command line, refuses anything else,
// and otherwise creates the application and its one window in the player's language (or the one
// --lang names, for this run) and runs until the window closes.

// own
#include "core/error_texts.h"
#include "files/game_paths.h"
#include "language/language_choice.h"
#include "platform/application.h"
#include "platform/translation.h"
#include "ui/tkelmo.h"

// Qt
#include <QDir>

// std
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace {

constexpr const char* Usage =
    "使い方: kelmo [--version] [--help] [--lang en|ja]\n"
    "Kelmo: a puzzle game. Walk the man through the maze and push every box onto a storage\n"
    "place within the allowed number of steps.\n"
    "The game plays in the current folder, which holds data/ (settings, mazes, saved games),\n"
    "Bmp/ (pictures) and 音源/ (sounds and music). The kelmo-launcher command prepares that\n"
    "folder under ~/.local/share/kelmo and starts the game there.\n"
    "Keys: arrow keys or the numeric keypad 4, 8, 6, 2 move the man.\n"
    "--lang en shows the captions in English, --lang ja in Japanese, for this run; the menu\n"
    "\"オプション\" (Options) chooses the language for good.\n";

// Started anywhere else than a play folder, every file of the game would fail one after the
// other; one message says why instead. A folder with any of the three is a play folder: what
// is missing from it is reported by the step that needs it.
std::optional<std::string> notAPlayFolder(const std::string& folder) {
    std::error_code ec;
    for (const char* subFolder : {kelmo::DataFolder, kelmo::PictureFolder, kelmo::SoundFolder})
        if (std::filesystem::is_directory(folder + kelmo::nativeSubPath(subFolder), ec))
            return std::nullopt;
    return kelmo::errorText(kelmo::ErrorKind::NotAPlayFolder, {folder});
}

} // namespace

int main(int argc, char** argv) {
    std::optional<kelmo::Language> language;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lang") == 0) {
            language =
                i + 1 < argc ? kelmo::LanguageFromCode(QString::fromUtf8(argv[++i])) : std::nullopt;
            if (!language) {
                std::fputs("kelmo: --lang takes en or ja\n", stderr);
                return 2;
            }
            continue;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("kelmo %s\n", KELMO_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
        std::fprintf(stderr, "kelmo: unknown option %s\n", argv[i]);
        std::fputs(Usage, stderr);
        return 2;
    }
    kelmo::TApplication application(argc, argv);
    application.Title = QStringLiteral("Kelmo");
    kelmo::SetLanguage(language.value_or(kelmo::RememberedLanguage(kelmo::OptionsStore())));
    if (const auto problem = notAPlayFolder(QDir::currentPath().toStdString())) {
        const QString said = kelmo::TranslatedMessage(QString::fromStdString(*problem));
        std::fprintf(stderr, "kelmo: %s\n", said.toLocal8Bit().constData());
        application.showError(*problem);
        return 1;
    }
    kelmo::TKelmo window;
    window.show();
    return application.Run();
}

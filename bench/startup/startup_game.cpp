// SPDX-License-Identifier: MIT
// kelmo-bench-startup-game: starts the game as its main program does, in the current folder, and
// reports the window's first paint (see shown_signal.h). An error box ends it with status 3.
#include "shown_signal.h"

// own
#include "platform/application.h"
#include "platform/music_thread.h"
#include "ui/tkelmo.h"

// SDL
#include <SDL_mixer.h>

// std
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    kelmo::bench::phase("main entered");
    kelmo::TApplication application(argc, argv);
    kelmo::bench::phase("application made");
    application.Title = QStringLiteral("Kelmo");
    application.setErrorSink([](const std::string& text) {
        std::fprintf(stderr, "kelmo-bench-startup-game: error box: %s\n", text.c_str());
        std::_Exit(3);
    });
    kelmo::TKelmo window;
    kelmo::bench::phase("window made, start-up run");
    // The music channel's tune may still be loading with its sound font: playing it waits for it.
    kelmo::bench::signalWhenShown(window, [&window] {
        kelmo::bench::phase("first paint");
        if (!window.MPly4.IsOpen() || !kelmo::TMediaPlayer::AudioAvailable()) return false;
        window.song4();
        kelmo::music_thread::drain(); // the tune has started
        kelmo::bench::phase("tune and sound font loaded");
        return Mix_PlayingMusic() && Mix_GetMusicType(nullptr) == MUS_MID;
    });
    window.show();
    kelmo::bench::phase("shown");
    return application.Run();
}

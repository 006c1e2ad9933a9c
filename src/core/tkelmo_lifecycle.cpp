// SPDX-License-Identifier: MIT
// Beginning and ending a game: the restart, the completion that records a better result in the
// maze file, the game over, and lifting the step limit.
#include "ui/tkelmo.h"

// own
#include "core/board_geometry.h"
#include "files/number_text.h"
#include "sound/sound_table.h"

// Qt
#include <QDateTime>

namespace kelmo {

void TKelmo::BitInitClick() {
    EndPlay(PlayChange::Restart);
    MLoad();
    Game.StepCount = 0;
    Game.PushCount = 0;
    Game.ElapsedSeconds = 0;
    Game.StoredCount = 0;
    Game.Unlimited = false;
    lblCheck->SetCaption(QStringLiteral("0"));
    UDStep->SetPosition(StrToInt(Maxstep->Text().toStdString()));
    // A different number runs the maze number handler, which restarts once more inside here.
    edtMN->SetText(Game.MazeNo);
    cls();
    Gamen();
    Progress.gameStarted(Game);
}

// What a won and a lost game share: the banner, the music stopped, the end sound, and the game
// marked as over.
void TKelmo::EndGame(ImageSlot banner, int sound) {
    Canvas.Draw(geometry::BannerLeft, geometry::BannerTop, Images[banner]);
    oto4(Game.MusicTrack);
    oto3(sound);
    song3();
    Game.StoredCount = 0;
    Game.PlayActive = false;
}

void TKelmo::Complete() {
    if (!Game.PlayActive) return;
    // A maze tried from the editor is not the numbered maze: nothing is recorded or written.
    if (TryingMaze()) return EndTrial(TrialEnd::Won);
    // A replay shows the completion and records nothing.
    if (Mode() == PlayMode::Replaying) {
        EndGame(ClearedImage, WinSound);
        ReplayReachedEnd();
        return;
    }
    const std::string moves = Session.history.Letters();
    EndPlay(PlayChange::Won);
    EndGame(ClearedImage, WinSound);
    // The result is kept before the maze file is read back over the solved grid.
    const int steps = Game.StepCount, pushes = Game.PushCount;
    const auto outcome = Progress.completed(
        moves, QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString());
    if (Game.StepCount < Game.StepLimit) {
        Game.StepLimit = Game.StepCount;
        // The step-limit handler runs here and already rewrites the maze file with the result.
        Maxstep->SetText(Game.StepLimit);
        const std::int32_t kept = Game.StepLimit;
        MLoad();
        Game.StepLimit = kept;
        Game.StepLimit = StrToInt(Maxstep->Text().toStdString());
        MSave();
    }
    Game.StepCount = 0;
    Game.PushCount = 0;
    Game.Unlimited = false;
    Progress.countFrom(Game);
    // The original look leaves the solved position alone under the completion picture.
    if (ComfortRules()) {
        QString text = completionText(steps, pushes, outcome);
        if (MayPlayNext())
            text += QStringLiteral("\n") +
                    Translated(QT_TRANSLATE_NOOP("Kelmo", "Enter か N で次の迷路へ"));
        Note->Show(text);
    }
}

void TKelmo::GameOver() {
    if (!Game.PlayActive) return;
    if (TryingMaze()) return EndTrial(TrialEnd::Lost);
    EndPlay(PlayChange::Lost);
    EndGame(GameOverImage, LossSound);
}

void TKelmo::btnMugenClick() {
    Game.Unlimited = true;
}

} // namespace kelmo

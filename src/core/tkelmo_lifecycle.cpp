// SPDX-License-Identifier: MIT
// Beginning and ending a game: the restart, the completion that records a better result in the
// maze file, the game over, and lifting the step limit.
#include "ui/tkelmo.h"

// own
#include "files/number_text.h"
#include "sound/sound_table.h"

// Qt
#include <QDateTime>

namespace kelmo {
namespace {

constexpr int BannerLeft = 240, BannerTop = 200; // completion and game-over pictures

} // namespace

void TKelmo::BitInitClick() {
    History.Clear(); // moves are taken back as far as the last restart
    MLoad();
    Game.StepCount = 0;
    Game.PushCount = 0;
    Game.ElapsedSeconds = 0;
    Game.StoredCount = 0;
    Game.Unlimited = false;
    lblCheck->SetCaption(QStringLiteral("0"));
    UDStep->SetPosition(StrToInt(Maxstep->Text().toStdString()));
    // A different number runs the maze number handler, which restarts once more inside here.
    edtMN->SetText(QString::fromStdString(IntToStr(Game.MazeNo)));
    cls();
    Gamen();
    Progress.gameStarted(Game);
}

void TKelmo::Complete() {
    if (!Game.PlayActive) return;
    Canvas.Draw(BannerLeft, BannerTop, Images[ClearedImage]);
    oto4(Game.MusicTrack);
    oto3(WinSound);
    song3();
    Game.StoredCount = 0;
    Game.PlayActive = false;
    // A replay shows the completion and records nothing.
    if (Replay.active) {
        ReplayReachedEnd();
        return;
    }
    // The result is kept before the maze file is read back over the solved grid.
    const int steps = Game.StepCount, pushes = Game.PushCount;
    const auto outcome =
        Progress.completed(QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString());
    if (Game.StepCount < Game.StepLimit) {
        Game.StepLimit = Game.StepCount;
        // The step-limit handler runs here and already rewrites the maze file with the result.
        Maxstep->SetText(QString::fromStdString(IntToStr(Game.StepLimit)));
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
    Note->Show(completionText(steps, pushes, outcome));
}

void TKelmo::GameOver() {
    if (!Game.PlayActive) return;
    Canvas.Draw(BannerLeft, BannerTop, Images[GameOverImage]);
    oto4(Game.MusicTrack);
    oto3(LossSound);
    song3();
    Game.StoredCount = 0;
    Game.PlayActive = false;
}

void TKelmo::btnMugenClick() {
    Game.Unlimited = true;
}

} // namespace kelmo

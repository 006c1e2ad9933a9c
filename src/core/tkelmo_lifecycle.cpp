// SPDX-License-Identifier: MIT
// Beginning and ending a game: the restart, the completion that records a better result in the
// maze file, the game over, and lifting the step limit.
#include "ui/tkelmo.h"

// own
#include "core/board_geometry.h"
#include "core/run_time_error.h"
#include "display/english_banners.h"
#include "files/game_paths.h"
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

namespace {

// The banner beside the theme's own that says it in English; empty when the play folder has none
// (one made before there were English banners), and then the theme's banner is shown.
TBitmap englishBanner(const std::string& path) {
    TBitmap banner;
    try {
        banner.LoadFromFile(path);
    } catch (const InOutError&) {
        banner.Release();
    }
    return banner;
}

// The note after a loss, as a win has one: the step limit gone past, and how to go on.
QString lossText(int stepLimit) {
    return Translated(QT_TRANSLATE_NOOP("Kelmo", "ゲームオーバー 歩数の上限 %1 を超えました"))
               .arg(stepLimit) +
           QStringLiteral("\n") +
           Translated(QT_TRANSLATE_NOOP("Kelmo", "Ctrl+Z で一手戻す・F2 でやり直し"));
}

} // namespace

// What a won and a lost game share: the banner, the music stopped, the end sound, and the game
// marked as over. With English captions the banner says it in English; the original look keeps
// the theme's banner in every language.
void TKelmo::EndGame(ImageSlot banner, int sound) {
    TBitmap english;
    if (ComfortRules() && CurrentLanguage() == Language::English)
        english = englishBanner(
            Dir(PictureFolder + std::string(banner == ClearedImage ? EnglishClearedPicture
                                                                   : EnglishGameOverPicture)));
    Canvas.Draw(geometry::BannerLeft, geometry::BannerTop,
                english.Empty() ? Images[banner] : english);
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
    // The original look leaves the lost position alone under the game-over picture.
    if (ComfortRules()) Note->Show(lossText(Game.StepLimit));
}

void TKelmo::btnMugenClick() {
    Game.Unlimited = true;
}

} // namespace kelmo

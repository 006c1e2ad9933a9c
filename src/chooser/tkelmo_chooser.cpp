// SPDX-License-Identifier: MIT
// The maze chooser opened from the window: it lists the mazes of the play folder in the current
// theme's pictures, and a choice goes through the maze number box as if typed there.
#include "ui/tkelmo.h"

// own
#include "chooser/chooser_dialog.h"
#include "options/option_values.h"
#include "platform/application.h"

namespace kelmo {

void TKelmo::ChooserClick() {
    // Neither a replay nor a walk goes on behind the chooser.
    StopReplay();
    EndPlay(PlayChange::PlayerAct);
    if (!Chooser) {
        Catalogue = new MazeCatalogue(this);
        Chooser = new ChooserDialog(*Catalogue, this);
        Chooser->onChoose = [this](int number) { runGuarded([&] { ChooseMaze(number); }); };
        Chooser->onReplay = [this](int number) { runGuarded([&] { ReplayBest(number); }); };
    }
    ThumbnailLook look{Game.ThemeNo, {}, Showing(EmptyOutsideWalls)};
    for (std::int32_t code = 0; code < std::int32_t(look.pictures.size()); ++code)
        if (const TBitmap* picture = PictureFor(code)) look.pictures[code] = picture->image();
    Chooser->open(Game, Game.MazeCount, Progress.book(Game), look, Game.MazeNo);
}

void TKelmo::ChooseMaze(int number) {
    EndPlay(PlayChange::ChooserChoice);
    // The maze number box's own handler does the rest, as when the number is typed there; typing
    // the number the box already shows runs that handler too.
    const QString text = QString::number(number);
    if (edtMN->Text() == text)
        edtMNChange();
    else
        edtMN->SetText(text);
}

} // namespace kelmo

// SPDX-License-Identifier: MIT
// How to play: shown over the board at the player's very first start, and whenever asked for from
// "オプション". The original look shows the window as it always was, without it.
#include "ui/tkelmo.h"

// own
#include "help/how_to_play_panel.h"
#include "options/option_values.h"
#include "view/scaled_view.h"

namespace kelmo {

void TKelmo::HowToPlayClick() {
    if (!HowToPlay) {
        QWidget* over = View()->viewport();
        HowToPlay = new HowToPlayPanel(over, [this, over] {
            if (View()->FillsBoard()) return View()->Board().area;
            // The board part of the client area, left of the side panel, as the view shows it.
            const int panelLeft = GroupBox1 ? GroupBox1->x() : View()->ContentSize().width();
            const QRect board(0, 0, panelLeft, View()->ContentSize().height());
            return View()->mapFromScene(board).boundingRect().intersected(over->rect());
        });
    }
    HowToPlay->Show();
}

void TKelmo::ShowHowToPlayOnFirstStart() {
    if (Options.Get(HowToPlaySeen) || Options.Get(OriginalLook)) return;
    Options.Set(HowToPlaySeen, true);
    HowToPlayClick();
}

} // namespace kelmo

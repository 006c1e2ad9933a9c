// SPDX-License-Identifier: MIT
#include "options/choice_marks.h"

// own
#include "files/game_paths.h"
#include "options/option_values.h"
#include "sound/sound_table.h"
#include "ui/tkelmo.h"

namespace kelmo {
namespace {

// Only the item in play is checkable: the others show no empty box beside them, as a menu of
// commands would not.
void mark(TMenuItem& item, bool marked) {
    QAction* action = item.Action();
    action->setCheckable(marked);
    action->setChecked(marked);
}

} // namespace

int HeardTrack(const TKelmo& window) {
    int heard = window.Game.MusicTrack;
    for (int track = FirstTrack; track <= LastTrack; ++track)
        if (window.MPly4.FileName ==
            window.Dir(SoundFolder + window.Game.SoundFiles[static_cast<std::size_t>(track)]))
            heard = track;
    return heard;
}

void MarkCurrentChoices(TKelmo& window) {
    const bool marks = !window.Options.Get(OriginalLook);
    for (int themeNo = 1; themeNo <= ThemeCount; ++themeNo)
        mark(*window.ThemeItems[themeNo], marks && themeNo == window.Game.ThemeNo);
    const int heard = HeardTrack(window);
    for (std::size_t place = 0; place < MusicMenu.size(); ++place) {
        const int track = MusicMenu[place].track;
        mark(*window.MusicItems[place], marks && track != 0 && track == heard);
    }
}

void MarkCurrentChoicesAsMenusOpen(TKelmo& window) {
    for (QMenu* menu : {window.Caractor->Menu(), window.N2->Menu()})
        QObject::connect(menu, &QMenu::aboutToShow, menu,
                         [&window] { MarkCurrentChoices(window); });
}

} // namespace kelmo

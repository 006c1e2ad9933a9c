// SPDX-License-Identifier: MIT
// Every event of the window bound to its handler. Menu items without a handler in their table
// ("初期状態", "ぽんぽん", "黄色いネズミ", "上書き保存") do nothing when chosen.
#include "ui/tkelmo.h"

// own
#include "core/direction_keys.h"
#include "core/virtual_keys.h"
#include "display/theme_table.h"
#include "sound/music_menu.h"
#include "ui/main_menu.h"

// std
#include <iterator>
#include <span>

namespace kelmo {

void TKelmo::BindEvents() {
    OnKeyDown = [this](std::uint16_t& key, Qt::KeyboardModifiers shift) {
        // A direction key turns the player to the board: the keys after it go to the game, not
        // to a number box that had the focus (where a keypad digit would also type).
        if (directionKeyOf(key)) FocusBoard();
        // A key during a replay ends it and does nothing else; a modifier held down for a
        // shortcut waits for the key it goes with, which then ends the replay instead.
        if (Mode() == PlayMode::Replaying) {
            if (key != VK_SHIFT && key != VK_CONTROL && key != VK_MENU) StopReplay();
            return;
        }
        if ((key == VK_RETURN || key == VK_A + ('N' - 'A')) &&
            (shift & ~Qt::KeypadModifier) == Qt::NoModifier && MayPlayNext())
            return NextMazeClick();
        if (DesignKey(key, shift)) return;
        if (key == VK_ESCAPE && TryingMaze()) return EndTrial(TrialEnd::Stopped);
        EndPlay(PlayChange::PlayerAct);
        if (directionKeyOf(key) && !DirectionKeysAct()) return;
        PlayKey(key, shift);
        // A move drew play tiles over the designing grid: the grid is drawn again.
        if (directionKeyOf(key) && DesigningMaze()) PaintDesignGrid();
    };
    OnMouseDown = [this](TMouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        if (Mode() == PlayMode::Replaying) return StopReplay();
        // The editors keep the mouse while one is armed; otherwise the mouse plays.
        if (Mode() == PlayMode::Editing)
            FormMouseDown(button, shift, x, y);
        else
            MousePlayDown(button, x, y);
    };
    OnMouseUp = [this](TMouseButton button, Qt::KeyboardModifiers, int x, int y) {
        DesignMouseUp();
        MousePlayUp(button, x, y);
    };
    OnMouseMove = [this](int x, int y) { DesignMouseMove(x, y); };
    PTim->OnTimer = [this] { PTimTimer(); };

    GroupBox2->OnClick = [this] { GroupBox2Click(); };
    Label1->OnClick = [this] { Label1Click(); };
    ImgT->OnClick = [this] { ImgTClick(); };
    OutBtn->OnClick = [this] { OutBtnClick(); };
    BtnMem->OnClick = [this] { BtnMemClick(); };
    edtMN->OnChange = [this] { edtMNChange(); };
    UpDownMaze->OnClick = [this](TUpDown::Arrow arrow) { UpDownMazeClick(arrow); };
    Maxstep->OnChange = [this] { MaxstepChange(); };
    UDStep->OnClick = [this](TUpDown::Arrow arrow) { UDStepClick(arrow); };
    btnMugen->OnClick = [this] { btnMugenClick(); };
    BitInit->OnClick = [this] { BitInitClick(); };

    const std::span<const MenuRow> menus[] = {FileMenu, ScreenMenu, EditorMenu, CharacterToolMenu};
    for (std::span<const MenuRow> menu : menus)
        for (const MenuRow& row : menu)
            if (row.handler)
                (this->*row.item)->OnClick = [this, handler = row.handler] { (this->*handler)(); };

    // Row n is theme n, as in the theme table.
    constexpr void (TKelmo::*themeHandlers[])() = {nullptr,
                                                   &TKelmo::BoysClick,
                                                   &TKelmo::NekoClick,
                                                   &TKelmo::LadyClick,
                                                   &TKelmo::EruzaClick,
                                                   &TKelmo::SantaClick,
                                                   &TKelmo::AnaClick,
                                                   &TKelmo::N3Click};
    static_assert(std::size(themeHandlers) == ThemeCount + 1);
    for (int themeNo = 1; themeNo <= ThemeCount; ++themeNo)
        ThemeItems[themeNo]->OnClick = [this, handler = themeHandlers[themeNo]] {
            (this->*handler)();
        };

    for (std::size_t place = 0; place < MusicMenu.size(); ++place)
        if (const int track = MusicMenu[place].track)
            MusicItems[place]->OnClick = [this, track] { PlayMenuTrack(track); };

    // The seventh menu binds its own items; a choice made anywhere shows in its check marks.
    Options.OnChange = [this](const char*) { OptionMenu->Refresh(); };

    BindPlayAdditions();
}

} // namespace kelmo

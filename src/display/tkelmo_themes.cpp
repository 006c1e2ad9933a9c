// SPDX-License-Identifier: MIT
// Picture themes: loading a theme's pictures, choosing a theme, stepping to the next one.
#include "ui/tkelmo.h"

// own
#include "display/theme_table.h"
#include "files/game_paths.h"

namespace kelmo {

void TKelmo::BMPLoad() {
    if (Game.ThemeNo < 1 || Game.ThemeNo > ThemeCount) return;
    const Theme& theme = Themes[Game.ThemeNo];
    const auto picture = [&](int index) {
        return Dir(PictureFolder + std::string(theme.pictures[index]));
    };
    // A missing picture stops the load there: earlier slots hold the new theme already.
    for (int slot = 0; slot <= GameOverImage; ++slot)
        Images[slot].LoadFromFile(picture(slot));
    FloorImage.LoadFromFile(picture(FloorPicture));
    MakeStoredBoxImage();
    MakeWarningImages();
    ImgT->Picture.LoadFromFile(picture(PanelPicture));
    ImgT->PictureChanged();
}

void TKelmo::ChooseTheme(int themeNo) {
    Game.ThemeNo = themeNo;
    BMPLoad();
    Game.MusicTrack = Themes[themeNo].music;
    oto4(Game.MusicTrack);
    oto2(Game.ThemePushSound[Game.ThemeNo]);
    oto3(Game.ThemeBumpSound[Game.ThemeNo]);
    Gamen();
}

void TKelmo::BoysClick() {
    ChooseTheme(1);
}
void TKelmo::NekoClick() {
    ChooseTheme(2);
}
void TKelmo::LadyClick() {
    ChooseTheme(3);
}
void TKelmo::EruzaClick() {
    ChooseTheme(4);
}
void TKelmo::SantaClick() {
    ChooseTheme(5);
}
void TKelmo::AnaClick() {
    ChooseTheme(6);
}
void TKelmo::N3Click() {
    ChooseTheme(7);
}

void TKelmo::YouClick() {
    Game.ThemeNo = Game.ThemeNo + 1;
    if (Game.ThemeNo > Game.ThemeCount) Game.ThemeNo = 1;
    BMPLoad();
    oto2(Game.ThemePushSound[Game.ThemeNo]);
    oto3(Game.ThemeBumpSound[Game.ThemeNo]);
    Gamen();
}

} // namespace kelmo

// SPDX-License-Identifier: MIT
// Creating the window, start-up in its fixed order, and the exit commands.
#include "ui/tkelmo.h"

// own
#include "core/board_geometry.h"
#include "display/theme_table.h"
#include "files/game_paths.h"
#include "options/option_values.h"
#include "platform/application.h"
#include "files/text_file.h"
#include "sound/sound_table.h"
#include "view/scaled_view.h"

// Qt
#include <QDir>

namespace kelmo {

TKelmo::TKelmo(std::string startFolder)
    : TKelmo(WindowSeams{std::move(startFolder), {}, {}, {}, {}}) {}

TKelmo::TKelmo(WindowSeams seams) : seams_(std::move(seams)) {
    if (seams_.errorSink) outerErrorSink_ = TApplication::instance().setErrorSink(seams_.errorSink);
    BuildLayout();
    OpenDlg->SetAnswerer(seams_.fileDialogs);
    SaveDlg->SetAnswerer(seams_.fileDialogs);
    SetStartScale(Options.Get(ZoomScale));
    // Creating the window is an event of its own: a failing step ends start-up, and the window
    // is shown all the same.
    runGuarded([this] { FormCreate(); });
    // The player's remembered choices follow the documented start-up, never replace it.
    if (startupComplete_) runGuarded([this] { RestoreChoices(); });
    ShowHowToPlayOnFirstStart();
}

TKelmo::~TKelmo() {
    Canvas.onDrawn = nullptr;      // the hint it withdraws goes with the play session
    View()->boardSource = nullptr; // they read the game, which goes first
    View()->drawStrip = nullptr;
    for (TMediaPlayer* channel : {&Mply1, &MPly2, &MPly3, &MPly4})
        channel->Close();
    if (seams_.errorSink) TApplication::instance().setErrorSink(std::move(outerErrorSink_));
}

void TKelmo::FormCreate() {
    Game.StartDir =
        seams_.startFolder.empty() ? QDir::currentPath().toStdString() : seams_.startFolder;
    // A write killed before its rename leaves its temporary file behind; no write is running now.
    removeLeftoverTemporaries(Dir(DataFolder));
    UpDownMaze->SetPosition(1);
    edtMN->SetText(QStringLiteral("1"));
    Game.LastImageIndex = 8;
    Game.EditArmed = 0;
    Game.MazeNo = 1;
    Game.TileWidth = geometry::Tile;
    Game.TileHeight = geometry::Tile;
    Game.EditorKind = 1;
    Game.CharToolState = 0;
    Game.CharPaintCode = 0;
    SetWidth(geometry::WindowWidth);
    SetHeight(geometry::WindowHeight);
    SetTop(8);
    SetLeft(8);
    Game.BoardLeft = geometry::BoardLeft;
    Game.BoardTop = geometry::BoardTop;
    Sload();
    Game.NewMazePending = false;
    Game.MusicOn = true;
    Game.PlayActive = true;
    Game.ThemeNo = 4;
    Game.ThemeCount = ThemeCount;
    Game.MusicTrack = StartupTrack;
    Game.Unlimited = false;
    FloorImage.SetSize(Game.TileWidth, Game.TileHeight);
    for (int slot = 0; slot <= Game.LastImageIndex; ++slot)
        Images[slot].SetSize(Game.TileWidth, Game.TileHeight);
    Images[ClearedImage].SetSize(geometry::BannerWidth, geometry::BannerHeight);
    Images[GameOverImage].SetSize(geometry::BannerWidth, geometry::BannerHeight);
    ManImage = -1;
    Game.GridWidth = 15;
    Game.GridHeight = 15;
    Game.MazeGrid.fill(15, 15, CellCode::Floor);
    Game.CharGrid.fill(15, 15, 0);
    PTim->SetInterval(1000);
    Game.FirstTickDone = 0;
    NTim->SetInterval(0);
    Game.ElapsedSeconds = 0;
    BMPLoad();
    Game.SoundCount = 30;
    for (TMediaPlayer* channel : {&Mply1, &MPly2, &MPly3, &MPly4})
        channel->Visible = false;
    for (int index = 1; index <= Game.SoundCount; ++index)
        Game.SoundFiles[index] = SoundTable[index];
    oto1(StartupSound);
    song1();
    oto2(StartupPushSound);
    oto3(StartupBumpSound);
    fillThemeSounds(Game);
    oto4(Game.MusicTrack);
    BitInitClick();
    startupComplete_ = true;
}

void TKelmo::Exit1Click() {
    // The settings are written before anything is let go: when the write fails, its error box
    // is all that happens and the game goes on as it was. Settings that were never read are
    // not written over: a broken file stays for the player to see, rather than being replaced
    // by numbers the game never had.
    if (settingsRead_) Ssave();
    for (TMediaPlayer* channel : {&Mply1, &MPly2, &MPly3, &MPly4})
        channel->Close();
    for (int slot = 0; slot <= Game.LastImageIndex && slot < int(Images.size()); ++slot)
        Images[slot].Release();
    FloorImage.Release();
    Close();
}

} // namespace kelmo

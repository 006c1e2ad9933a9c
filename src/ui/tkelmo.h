// SPDX-License-Identifier: MIT
#pragma once
// The game's one window, Kelmo. All game behaviour lives in its methods; each method is defined in
// the folder of its subsystem (the key handler in core/, the full redraw in display/, the maze
// file in files/, ...). Handlers call each other directly.

// own
#include "core/game_state.h"
#include "core/named_colours.h"
#include "display/outside_walls.h"
#include "display/theme_table.h"
#include "editor/editor_design.h"
#include "levels/level_import.h"
#include "options/options_menu.h"
#include "options/options_store.h"
#include "mouse_play/walk_paths.h"
#include "platform/bitmap.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/file_dialog.h"
#include "platform/form.h"
#include "platform/group_box.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/media_player.h"
#include "platform/menu.h"
#include "platform/timer.h"
#include "platform/translation.h"
#include "platform/up_down.h"
#include "progress/completion_note.h"
#include "progress/progress_keeper.h"
#include "session/play_session.h"
#include "solver/lost_boxes.h"
#include "sound/music_menu.h"
#include "ui/window_seams.h"

// std
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <string>

class QPainter;

namespace kelmo {

struct LevelSolution;

// Slots of the image set.
enum ImageSlot : int {
    ClearedImage = 0,
    ManLeftImage = 1,
    ManUpImage = 2,
    ManRightImage = 3,
    ManDownImage = 4,
    WallImage = 5,
    BoxImage = 6,
    GoalImage = 7,
    GameOverImage = 8,
};

class TKelmo : public TForm {
public:
    // Builds the layout, binds every event and runs FormCreate. The start folder holds data/,
    // Bmp/ and 音源/; by default it is the working folder when the window is created.
    explicit TKelmo(WindowSeams seams = {});
    explicit TKelmo(std::string startFolder);
    ~TKelmo() override;

    GameState Game;

    // Pictures: the image set, the floor tile and the slot showing the man's facing.
    std::array<TBitmap, 9> Images;
    TBitmap FloorImage;
    TBitmap StoredBoxImage; // a box on a storage place, made from the theme's pictures
    int ManImage = -1;      // a slot of Images; none until the first direction key

    // Sound channels: step, push, bump/win/loss, music; the music they closed last stays loaded.
    SpareMusic SpareTune;
    TMediaPlayer Mply1{&SpareTune}, MPly2{&SpareTune}, MPly3{&SpareTune}, MPly4{&SpareTune};

    // The player's progress in this play folder, and the message a completion leaves.
    ProgressKeeper Progress;
    CompletionNote* Note = nullptr;

    // The maze chooser, made when first opened, and its reader of maze files and thumbnails.
    class ChooserDialog* Chooser = nullptr;
    class MazeCatalogue* Catalogue = nullptr;
    // The import of a level file or a paste in progress, if any (src/levels/).
    class ImportRunner* Importing = nullptr;

    // Components
    TGroupBox* GroupBox1 = nullptr; // side panel
    TPanel* PanelEdit = nullptr;
    std::unique_ptr<TTimer> NTim;
    std::unique_ptr<TTimer> PTim;
    std::unique_ptr<TOpenDialog> OpenDlg;
    std::unique_ptr<TSaveDialog> SaveDlg;

    TGroupBox* GroupBox2 = nullptr; // title box
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    TImage* ImgT = nullptr;
    TGroupBox* GroupBox3 = nullptr; // maze and step panel
    TEdit* edtMN = nullptr;
    TUpDown* UpDownMaze = nullptr;
    TLabel *LblM = nullptr, *LblMax = nullptr, *Label4 = nullptr, *Label7 = nullptr,
           *Walkmax = nullptr;
    TEdit* Edtstep = nullptr;
    TEdit* Maxstep = nullptr;
    TUpDown* UDStep = nullptr;
    TLabel* LblStep = nullptr;
    TButton* btnMugen = nullptr;
    TLabel *Label8 = nullptr, *lblCheck = nullptr;
    TBitBtn* BitInit = nullptr;
    TGroupBox* GroupBox4 = nullptr; // clock panel
    TLabel *Label5 = nullptr, *Label6 = nullptr;
    TEdit *EdtNT = nullptr, *EdtPT = nullptr;
    TButton* OutBtn = nullptr;
    TButton* BtnMem = nullptr;

    // Main menu
    std::unique_ptr<TMenu> K1, AutoLD, Caractor, N2, K6, K2;
    std::unique_ptr<TMenuItem> GmSV, GmLD, Simei, Exit1;
    std::unique_ptr<TMenuItem> init, You, AutoChange, Disp;
    // The theme commands by ThemeNo and the music menu's items in the order it shows them, each
    // made from its table; the documented ones by name.
    using MenuItemRef = std::unique_ptr<TMenuItem>&;
    std::array<std::unique_ptr<TMenuItem>, ThemeCount + 1> ThemeItems;
    MenuItemRef Boys = ThemeItems[1], Neko = ThemeItems[2], Lady = ThemeItems[3],
                Eruza = ThemeItems[4], Santa = ThemeItems[5], Ana = ThemeItems[6],
                N3 = ThemeItems[7];
    std::array<std::unique_ptr<TMenuItem>, MusicMenu.size()> MusicItems;
    MenuItemRef N6 = MusicItems[0], N9 = MusicItems[1], N10 = MusicItems[2], N7 = MusicItems[3],
                N8 = MusicItems[4], N11 = MusicItems[5], N12 = MusicItems[6], N13 = MusicItems[7],
                N14 = MusicItems[8], imomusi1 = MusicItems[9], N15 = MusicItems[10],
                N16 = MusicItems[11], N17 = MusicItems[12], SoundMenu = MusicItems[13],
                N18 = MusicItems[14];
    std::unique_ptr<TMenuItem> Maze, Item, Man, Size, New, Basho, Nsave, AutoExit, cancel;
    std::unique_ptr<TMenuItem> create, namesave, overright, ccansel, N1;

    // The player's own choices, and the seventh menu "オプション" that offers them.
    OptionsStore Options;
    std::unique_ptr<TOptionsMenu> OptionMenu;

    // The game in play and what lives for it alone: the moves to take back, a walk by mouse, a
    // replay, a hint (src/session/).
    PlaySession Session{this};
    void BindPlaySession();
    // Ends what lived for the game in play; every command that replaces the game calls it first.
    void EndPlay(PlayChange change);
    PlayMode Mode() const;
    // The additions that change a rule for the player's comfort are on (the original look is off).
    bool ComfortRules() const;
    bool MayPlayByMouse() const;
    bool MayTakeBack() const;
    bool MayAskHint() const;
    // A game was won and a maze follows it: Enter or N plays that one.
    bool MayPlayNext() const;
    bool DirectionKeysAct() const;
    PlayCounters Counters() const;
    // Puts the counters back, with their side-panel fields.
    void RestoreCounters(const PlayCounters& counters);

    // The hint: the next push of a solution from the current position, found off the window's
    // thread.
    void HintClick() {
        EndPlay(PlayChange::PlayerAct); // the hint is for where a walk has got to
        Session.hint->Request();
    }

    // Start-up and shutdown
    void FormCreate();
    void Exit1Click();
    void OutBtnClick() { Exit1Click(); }
    void GroupBox2Click() { Exit1Click(); }
    void Label1Click() { Exit1Click(); }

    // Moves and pushes
    void FormKeyDown(std::uint16_t& key, Qt::KeyboardModifiers shift);

    // Restart, completion, game over
    void BitInitClick();
    void ImgTClick() { BitInitClick(); }
    void Complete();
    void GameOver();
    void btnMugenClick();

    // Maze and step-limit selectors
    void UpDownMazeClick(TUpDown::Arrow arrow);
    void edtMNChange();
    void UDStepClick(TUpDown::Arrow arrow);
    void MaxstepChange();
    void BtnMemClick();

    // Levels in the text notation: a file of them opened, pasted, the current maze and its best
    // solution copied (src/levels/).
    void OpenLevelFileClick();
    // Writes the mazes of the current maze's group (as the chooser groups them) as a level file.
    void SaveLevelFileClick();
    void PasteMazesClick();
    void CopyMazeClick();
    void CopySolutionClick();
    // The best solution kept for the current maze as it starts, or an empty text.
    std::string BestSolutionText();
    bool HasBestSolution();
    // The import of `what` runs off the window's thread; a paste plays its first maze after it,
    // a file opens the chooser on its mazes.
    void StartImport(const QString& what, bool paste,
                     std::function<ImportResult(const ImportOptions&)> work,
                     const std::string& source);
    void ImportDone(const ImportResult& result, bool paste);

    // The maze chooser and the replay of a best solution
    void ChooserClick();
    // Chooses maze `number` as typing it into the maze number box does.
    void ChooseMaze(int number);
    // Replays the best solution of maze `number`; false when it has none.
    bool ReplayBest(int number);
    void ReplayReachedEnd();
    // The player or the replay's end stops it: the interrupted game comes back, or, when none was
    // in progress, the replayed maze starts.
    void StopReplay();
    // Gives the interrupted game back as it stood (the play session ends a replay with it).
    void PutBackInterruptedGame();

    // Board drawing
    // The picture a full redraw shows for a cell code; nullptr draws nothing.
    const TBitmap* PictureFor(std::int32_t code) const;
    void DrawCell(const TBitmap& picture, int column, int row);
    void Gamen();
    void cls();
    // Every cell of the maze in use, deriving the man's place: the board part of the full redraw.
    void DrawBoard();

    // Board display options
    // Whether a display option is on (and the original look is off).
    bool Showing(const Option<bool>& displayOption) const;
    // The box picture for a box's cell code.
    const TBitmap& BoxPicture(std::int32_t code) const;
    void MakeStoredBoxImage();
    OutsideWalls OutsideArea() const;
    // One cell of a full redraw: its picture, or background outside the walls.
    void DrawCode(std::int32_t code, int column, int row, const OutsideWalls& outside);
    void DisplayOptionsChanged();

    // The board's warnings that need no search (src/display/tkelmo_lost_boxes.cpp): floor where a
    // box would be lost drawn darker, and a mark with a note on every box that can no longer be
    // stored, from the push that lost it until it is taken back.
    TBitmap DeadFloorImage, LostBoxImage;
    std::optional<LostBoxes> Warnings; // the maze on the board; none while nothing is shown
    std::vector<GridSpot> LostShown;   // the boxes drawn with the mark
    QLabel* LostNote = nullptr;
    void MakeWarningImages();
    // At every full redraw, which every maze load makes: the maze's dead floor and lost boxes.
    void FindDeadFloor();
    // After every move and every move taken back: the mark on the boxes lost now, and no other.
    void ShowLostBoxes();
    // The picture a cell of the board shows, warnings included; nullptr draws nothing.
    const TBitmap* PictureAt(std::int32_t code, int column, int row) const;
    const TBitmap& FloorPictureAt(int column, int row) const;

    // Presentation scale
    void ZoomInClick();
    void ZoomOutClick();
    void ZoomFitClick();
    void FullScreenClick() { ToggleFullScreen(); }

    // The board filling the window (src/display/tkelmo_board_fill.cpp)
    // The part of the retained image shown as the board: the maze or editor grid in use with its
    // margin, and the win or loss picture and its message.
    QRect BoardSource() const;
    // Shows the board filling the window, or the whole client area at one scale, as chosen.
    void ApplyBoardFill();
    // The strip over the board: the maze's title, the pushes and the boxes stored.
    void DrawTitleStrip(QPainter& painter, const QRect& strip);
    // The maze's title as the strip shows it, read from the titles index only when the maze in
    // play changes, never on a move.
    struct ShownTitle {
        std::int32_t maze = 0;
        QString text;
    } shownTitle_;

    // Picture themes
    void BMPLoad();
    // The theme commands of the menu "キャラクタ"; each chooses its theme by its number.
    void BoysClick();
    void NekoClick();
    void LadyClick();
    void EruzaClick();
    void SantaClick();
    void AnaClick();
    void N3Click();
    void ChooseTheme(int themeNo);
    void YouClick();

    // Files
    std::string Dir(const std::string& subPath) const;
    void MLoad();
    // The maze load's reading of FilePath, after the file has been chosen.
    void ReadMazeFile();
    void MSave();
    void Sload();
    void Ssave();
    void GmSVClick();
    void GmLDClick();
    void SimeiClick();

    // Sound channels
    void oto1(int index) { Prepare(Mply1, index); }
    void oto2(int index) { Prepare(MPly2, index); }
    void oto3(int index) { Prepare(MPly3, index); }
    void oto4(int index) { Prepare(MPly4, index); }
    void song1() { Mply1.Play(); }
    void song2() { MPly2.Play(); }
    void song3() { MPly3.Play(); }
    void song4() { MPly4.Play(); }

    // Background music
    // Each item of the music menu plays its track (the table in sound/music_menu.h).
    void PlayMenuTrack(int index);
    void AutoChangeClick();
    void DispClick();

    // The one-second timer
    void PTimTimer();

    // Maze editor
    void Waku();
    void FormMouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MazeClick();
    void ItemClick();
    void ManClick();
    void SizeClick();
    void NewClick();
    void BashoClick();
    void NsaveClick();
    void AutoExitClick();
    void cancelClick();
    // What the editor adds with the comfort rules on (src/editor/): the checks before saving,
    // which frame each faulty cell and ask whether to save anyway.
    bool EditedMazeMaySave();
    void FrameEditCell(int column, int row);
    // Designing: the grid in the theme's pictures with a legend, painting by dragging, the tool
    // keys, and edits taken back and made again (src/editor/tkelmo_maze_design.cpp).
    EditorDesign Design;
    bool DesigningMaze() const;
    EditedMaze EditedNow() const;
    void PutBackEdited(const EditedMaze& maze);
    void PaintDesignGrid();
    void DrawDesignCell(int column, int row);
    void ShowDesignLegend();
    // The part of the client area the designing grid may use: the board shows it.
    QRect DesignArea() const;
    void DesignMouseDown(TMouseButton button, int x, int y);
    void DesignMouseMove(int x, int y);
    void DesignMouseUp();
    void PaintDesignCell(TMouseButton button, int column, int row);
    // Chooses a tool by its key; false for any other key or when no maze is designed.
    bool DesignKey(std::uint16_t key, Qt::KeyboardModifiers shift);
    void DesignUndo();
    void DesignRedo();
    // Trying the maze under edit without saving it (src/editor/tkelmo_maze_trial.cpp).
    enum class TrialEnd { Stopped, Won, Lost };
    bool TryingMaze() const;
    void TryMazeClick();
    void EndTrial(TrialEnd end);
    // The solver on a maze just saved, off the window's thread, and its answer
    // (src/editor/tkelmo_saved_maze_search.cpp).
    class SavedMazeSearch* SaveSearch = nullptr;
    void SolveSavedMaze();
    void SavedMazeSolved(const LevelSolution& solution);

    // Taking moves back and making them again (beside the documented game)
    // Called by the key handler for every move that changes the maze, before it changes it.
    void RememberMove(std::uint16_t key, char letter, const MoveResult& move, int facingBefore);
    // One direction key, as a key press, a mouse walk or a redo makes it.
    void PlayKey(std::uint16_t key, Qt::KeyboardModifiers shift = Qt::NoModifier);
    void UndoClick();
    void RedoClick();

    // Keys for the menu commands, the volume choices, and the player's remembered choices.
    std::vector<std::unique_ptr<TMenuItem>> VolumeItems;
    void BindPlayAdditions();
    void BuildVolumeMenu(QMenu* options, const QString& caption, const Option<int>& volume);
    void RefreshPlayItems();
    void PreviousMazeClick();
    void NextMazeClick();
    void RestoreChoices();
    void RememberChoices();
    void ApplyVolumes();
    void SetVolume(const Option<int>& volume, int percent);

    // Bringing the current maze back as shipped. The template's maze file, or empty when the
    // game was started without a template or the template has no such maze.
    std::string TemplateMazePath() const;
    void ResetMazeClick();

    // Walks and pushes made by mouse, one step at a time.
    // The board cell under a point of the client area (beyond the maze for points off it).
    BoardCell BoardCellAt(int x, int y) const;
    void MousePlayDown(TMouseButton button, int x, int y);
    void MousePlayUp(TMouseButton button, int x, int y);
    // Presses the keys one at a time, at the walk's pace.
    void StartWalk(std::vector<std::uint16_t> keys);

    // Character pixel tool
    void Cwaku();
    void createClick();
    void namesaveClick();
    void ccanselClick();
    void N1Click();

    // Language of the captions
    void ChooseLanguage(Language language);
    void JapaneseClick() { ChooseLanguage(Language::Japanese); }
    void EnglishClick() { ChooseLanguage(Language::English); }
    // Marks the language in use in the menu.
    void ShowLanguageChoice();

    // How to play, over the board (src/help/): made when first shown.
    class HowToPlayPanel* HowToPlay = nullptr;
    void HowToPlayClick();
    // At the player's very first start, unless the original look is chosen.
    void ShowHowToPlayOnFirstStart();

    // Whether start-up ran to its end; after a failed step the window stays safe but idle.
    bool StartupComplete() const { return startupComplete_; }

private:
    void BuildLayout();
    void BuildSidePanel();
    void BuildMenus();
    void BindEvents();
    void Prepare(TMediaPlayer& channel, int index);
    void EndGame(ImageSlot banner, int sound);
    void PaintEditGrid(const CellGrid& grid, std::optional<Rgb> (*colourOf)(std::int32_t));
    void OpenMazeEditor(int tool);
    void MazeMouseDown(TMouseButton button, int x, int y);
    void CharMouseDown(TMouseButton button, int x, int y);

    WindowSeams seams_;
    std::function<void(const std::string&)>
        outerErrorSink_; // the application's, put back at the end
    bool startupComplete_ = false;
    bool settingsRead_ = false;            // the settings file was read at start-up
    bool redoing_ = false;                 // the move being made is a redo
    std::optional<BoardCell> pressedCell_; // where the left button went down in play
};

} // namespace kelmo

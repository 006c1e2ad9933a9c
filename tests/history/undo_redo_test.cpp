// SPDX-License-Identifier: MIT
// Taking moves back and making them again: a game with undone moves ends exactly like the game
// without them (grid, man, counters, side panel and drawn tiles), silently; redone moves sound
// and count like the move; nothing is taken back once the game has ended or while an editor is
// armed.

// own
#include "game_window.h"
#include "sound/sound_table.h"

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// The first tick puts the board on the screen.
void shown(GameWindow& window) {
    if (window.game().FirstTickDone == 0) window.tick();
}

// Plays l, u, r, d as arrow keys, z as "一手戻す" and y as "一手進める".
void play(GameWindow& window, const std::string& moves) {
    shown(window);
    for (char move : moves) {
        if (move == 'z')
            window->UndoClick();
        else if (move == 'y')
            window->RedoClick();
        else
            window.keys(std::string(1, move));
    }
}

// Everything a move shows or keeps, as text, so that a failure shows the difference.
std::string position(GameWindow& window) {
    shown(window);
    const GameState& game = window.game();
    std::string text = game.MazeGrid.dump(game.GridWidth, game.GridHeight);
    text += "man " + std::to_string(game.ManX) + "," + std::to_string(game.ManY) + " facing " +
            std::to_string(window->ManImage);
    text += " steps " + std::to_string(game.StepCount) + " stored " +
            std::to_string(game.StoredCount) + " delta " + std::to_string(game.PushDelta);
    text += " shown " + window->Edtstep->Text().toStdString() + "/" +
            window->lblCheck->Caption().toStdString() + "\n";
    for (int r = 0; r < game.GridHeight; ++r) {
        for (int c = 0; c < game.GridWidth; ++c)
            text += window.tileColour(c, r).name().toStdString() + " ";
        text += "\n";
    }
    return text;
}

struct Sequence {
    const char* name;
    const char* withUndo;
    const char* without;
};

void PrintTo(const Sequence& sequence, std::ostream* out) {
    *out << '"' << sequence.withUndo << "\" as \"" << sequence.without << '"';
}

class UndoRedo : public ::testing::TestWithParam<Sequence> {};

TEST_P(UndoRedo, EndsAsTheGameWithoutTheUndoneMoves) {
    auto undone = startOn(Yard);
    play(undone, GetParam().withUndo);
    auto plain = startOn(Yard);
    play(plain, GetParam().without);
    EXPECT_EQ(position(undone), position(plain));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, UndoRedo,
    ::testing::Values(Sequence{"AStepBackToTheStart", "lz", ""},
                      Sequence{"NothingToTakeBackOrMakeAgain", "zzyy", ""},
                      Sequence{"APushTakenBack", "luz", "l"},
                      Sequence{"APushMadeAgain", "luzy", "lu"},
                      Sequence{"TwoMovesTakenBackAndMadeAgain", "luzzyy", "lu"},
                      Sequence{"ABoxTakenBackOffItsPlace", "llurz", "llu"},
                      Sequence{"ABoxPushedOntoItsPlaceAgain", "llurzy", "llur"},
                      Sequence{"ABumpIsNoMove", "llurrz", "llu"},
                      Sequence{"APushOffThePlaceAndBack", "lluruzz", "llu"},
                      Sequence{"ANewMoveDropsWhatWasTakenBack", "luzzry", "r"},
                      // Back on the cell the taken-back step left from: still nothing to redo.
                      Sequence{"ANewMoveDropsWhatWasTakenBackWhereItStillFits", "lzrly", "rl"},
                      Sequence{"ThreeBackThreeAgain", "rdlzzzyyy", "rdl"},
                      Sequence{"AsFarAsTheRestartNoFurther", "llurzzzzzz", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Undo, IsSilentAndRedoSoundsLikeTheMove) {
    auto window = startOn(Yard);
    play(window, "r");
    window->oto1(StepSound); // preparing a channel leaves it stopped
    play(window, "z");
    EXPECT_NE(window->Mply1.Mode(), TMPModes::mpPlaying) << "taking back makes no sound";
    EXPECT_NE(window->MPly2.Mode(), TMPModes::mpPlaying);
    EXPECT_NE(window->MPly3.Mode(), TMPModes::mpPlaying);
    play(window, "y");
    EXPECT_EQ(window->Mply1.Mode(), TMPModes::mpPlaying) << "the step sounds again";
}

TEST(Undo, RestartGameLoadAndRecordBeginTheHistoryAfresh) {
    auto window = startOn(Yard);
    play(window, "lrl");
    window->BtnMem->click();
    const std::string recorded = position(window);
    play(window, "zz");
    EXPECT_EQ(position(window), recorded) << "nothing before the record is taken back";
    play(window, "u");
    window->BitInit->click();
    const std::string restarted = position(window);
    play(window, "z");
    EXPECT_EQ(position(window), restarted);
}

TEST(Undo, DoesNothingOnceTheGameHasEnded) {
    // Solved in one push, with a new best result written.
    auto won = startOn({"#####", "#@$.#", "#####"});
    play(won, "r");
    ASSERT_FALSE(won.game().PlayActive);
    const std::string afterWin = position(won);
    play(won, "z");
    EXPECT_EQ(position(won), afterWin);
    won->ChooseTheme(4); // a theme change marks a game as running again
    const std::string redrawn = position(won);
    play(won, "z");
    EXPECT_EQ(position(won), redrawn) << "the won game's moves stay gone";

    // After a loss only the step that lost is taken back (the play session's tests), and only
    // once: the game then runs on.
    auto lost = startOn(Yard, 1);
    play(lost, "lr");
    ASSERT_FALSE(lost.game().PlayActive);
    play(lost, "z");
    auto oneStep = startOn(Yard, 1);
    play(oneStep, "l");
    EXPECT_EQ(position(lost), position(oneStep));
}

TEST(Undo, DoesNothingWhileAnEditorIsArmed) {
    auto window = startOn(Yard);
    play(window, "l");
    const std::string oneStep = position(window);
    window->N1->Click(); // arms the maze editor's mouse without drawing
    play(window, "z");
    EXPECT_EQ(position(window), oneStep);
    window->ccansel->Click();
    play(window, "z");
    auto fresh = startOn(Yard);
    EXPECT_EQ(position(window), position(fresh)) << "disarmed, the move is taken back";

    play(window, "l");
    window->N1->Click();
    play(window, "r"); // a move made while armed cannot be taken back, nor those before it
    window->ccansel->Click();
    const std::string afterArmedMove = position(window);
    play(window, "z");
    EXPECT_EQ(position(window), afterArmedMove);
}

} // namespace
} // namespace kelmo::testing

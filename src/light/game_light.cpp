// SPDX-License-Identifier: MIT
#include "light/game_light.h"

// own
#include "core/board_geometry.h"
#include "options/option_values.h"
#include "ui/tkelmo.h"
#include "view/scaled_view.h"

// std
#include <algorithm>

namespace kelmo {

GameLight::GameLight(TKelmo& window) : window_(window), lamp_(new LightLamp(window.Client())) {
    search_.OnAnswer = [this](const HintPosition& from, const LevelSolution& solution) {
        answered(from, solution);
    };
}

void GameLight::SetSolve(LightSearch::Solve solve) {
    Withdraw();
    search_.SetSolve(std::move(solve));
}

bool GameLight::shows() const {
    const PlayMode mode = window_.Mode();
    const GameState& game = window_.Game;
    return window_.Showing(SolvabilityLight) && window_.StartupComplete() &&
           (mode == PlayMode::Playing || mode == PlayMode::Walking) &&
           holdsMan(game.MazeGrid.valueOr(game.ManX, game.ManY, CellCode::Wall));
}

void GameLight::Update() {
    if (!shows()) {
        Withdraw();
        return;
    }
    const HintPosition now = hintPositionOf(window_.Game);
    const auto show = [&](const LightReading& reading) {
        lamp_->Show(reading);
        place();
        window_.View()->StripChanged(); // the strip over a filled board shows the light too
    };
    // The board's own test proves the loss at once.
    if (window_.Warnings && !window_.Warnings->lostIn(window_.Game.MazeGrid).empty()) {
        search_.Cancel();
        asked_.reset();
        HintAdvice lost;
        lost.answer = HintAnswer::Lost;
        settled_ = Settled{now, lost};
        show({LightColour::Red});
        return;
    }
    // Lifting the limit or setting it again changes what the answer means.
    const auto stands = [&](const HintPosition& from) {
        return sameBoxes(from, now) && from.stepsLeft.has_value() == now.stepsLeft.has_value();
    };
    if (settled_ && stands(settled_->from))
        if (const auto reading = lightReading(
                settled_->advice, now.stepCount - settled_->from.stepCount, now.stepsLeft)) {
            show(*reading);
            return;
        }
    settled_.reset();
    // A search for these boxes already under way answers for this walk too.
    if (!(asked_ && search_.Busy() && stands(*asked_))) {
        asked_ = now;
        search_.Start(now);
    }
    show({LightColour::Grey, 0, true});
}

void GameLight::answered(const HintPosition& from, const LevelSolution& solution) {
    if (!asked_ || !samePosition(from, *asked_)) return;
    settled_ = Settled{from, adviceFor(from, solution, from.stepsLeft)};
    Update();
}

void GameLight::Withdraw() {
    search_.Cancel();
    asked_.reset();
    settled_.reset();
    lamp_->hide();
    window_.View()->StripChanged();
}

// In the strip above the maze, at the right of the maze, clear of the hint's message at its left.
void GameLight::place() {
    // While the board fills the window the strip shows the light; the lamp stays lit for it but
    // off the client area, where neither it nor its background shows on the magnified board.
    const bool inStrip = window_.View()->FillsBoard();
    lamp_->SetPaintedHere(!inStrip);
    const GameState& game = window_.Game;
    const int mazeRight =
        game.BoardLeft + std::clamp(game.GridWidth, 0, CellGrid::MaxUsedSize) * game.TileWidth;
    const int right = std::max(mazeRight, geometry::BoardLeft + geometry::LightLeastRight);
    const QPoint at(inStrip ? -lamp_->width() - 1 : right - lamp_->width(), geometry::LightTop);
    if (lamp_->pos() != at) lamp_->move(at);
}

} // namespace kelmo

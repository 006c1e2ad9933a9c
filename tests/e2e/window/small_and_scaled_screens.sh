#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window on a screen too small for it and at a desktop scale factor: the game in the original
# look on a 1366 × 768 screen, then on 1920 × 1080 at a desktop scale factor of 1.5. The whole
# window lies on the screen; maze 1's tiles show the theme's pictures at the scale the window shows
# them; a click walks the man to the cell the player sees; a maze editor press at a scaled square
# edits that square; a press on "終了" at its scaled place ends the game.
#
#   small_and_scaled_screens.sh GAME PLAY_TEMPLATE SOLVER [FAILURE_DIR]
set -euo pipefail
source "$(dirname "$0")/../lib/real_window.sh"

# scaled_screen SIZE FACTOR: the checks above on a fresh screen of SIZE with QT_SCALE_FACTOR FACTOR.
scaled_screen() {
    local size=$1 factor=$2 sw=${1%x*} sh=${1#*x}
    start_screen "$size"
    fresh_play_folder
    player_options display.originalLook=true
    start_game QT_SCALE_FACTOR="$factor"

    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$sw" ] && [ $((Y + HEIGHT)) -le "$sh" ] ||
        fail "the window ${WIDTH}x$HEIGHT+$X+$Y does not lie within the $size screen"
    scale_from_width
    log "window ${WIDTH}x$HEIGHT+$X+$Y, $shown_scale screen pixels per game pixel"

    load_model "$play/data/M1.mzf"
    render_model
    wait_for "$StartDeadline" "maze 1 drawn at the shown scale" board_matches

    # Mouse play: a click on a free cell walks the man there.
    mouse_walk

    # The maze editor: "ゲーム編集" → "迷路設計", then a press on the man's square.
    read_menu_titles
    menu_pick 5 1 9
    local sx sy
    sx=$((origin_x + $(at $((BoardLeft + 16 * man_x + 8))))) sy=$((origin_y + $(at $((BoardTop + 16 * man_y + 8)))))
    square_is_white() { convert "${shot}[1x1+$sx+$sy]" -depth 8 txt:- | grep -q '(255,255,255)'; }
    click_at "$sx" "$sy"
    wait_for "$StepDeadline" "the pressed square turns into a wall" square_is_white

    # "終了" at its scaled place.
    quit_with_button
    log "screen $size: fits, draws at scale, walks, edits and ends where the player sees it"
}

scaled_screen 1366x768 1
scaled_screen 1920x1080 1.5

passes

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The end of a game in English, on a 1920 × 1200 screen: a player who reads English (--lang en,
# the display options on) loses and wins a small maze of our own. Going past the limit shows the
# English game-over banner over the board's background with its note under it; F2 starts again,
# and one push wins, showing the English banner that says so with its note. The banners are
# compared with the pictures the generator drew beside the theme's own.
#
#   english_end_of_game.sh GAME PLAY_TEMPLATE SOLVER [FAILURE_DIR]
set -euo pipefail
source "$(dirname "$0")/../lib/real_window.sh"

# note_shown: the note under the banner, its dark blue just inside its white frame.
note_shown() {
    convert "${shot}[1x1+$((origin_x + BannerLeft + 4))+$((origin_y + BannerTop + 72 + 8 + 4))]" \
        -depth 8 txt:- | grep -q '(0,0,128)'
}
no_note_shown() { ! note_shown; }

start_screen 1920x1200
fresh_play_folder
# "# @$. #" in walls, allowing one step: lead, limit, number, width, height, then the cells
# column by column.
printf '%s\r\n' 0 1 1 7 3 1 1 1 1 0 1 1 3 1 1 2 1 1 6 1 1 0 1 1 1 1 >"$play/data/M1.mzf"
# The dead floor's shade off, so that the board compares with the model before the first key.
player_options display.boardFillsWindow=false display.deadFloorShade=false help.howToPlaySeen=true
start_game -- --lang en
load_model "$play/data/M1.mzf"
render_model
wait_for "$StartDeadline" "the small maze drawn" board_matches

focus_game
xdotool key --delay 25 Left Right
wait_for "$StepDeadline" "the English game-over banner" picture_at "$BannerLeft" "$BannerTop" Bad_en.bmp
wait_for "$StepDeadline" "the note under the game-over banner" note_shown
log "a loss shows the English game-over banner and its note"

focus_game
xdotool key F2
wait_for "$StepDeadline" "F2 clears the banner and its note" no_note_shown
xdotool key Right
wait_for "$StepDeadline" "the English banner of a win" picture_at "$BannerLeft" "$BannerTop" Champ_en.bmp
wait_for "$StepDeadline" "the note under the banner of a win" note_shown
log "a win shows the English banner of a win and its note"

passes

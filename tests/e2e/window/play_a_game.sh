#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One real game of Kelmo the way a player meets it, on a 1920 × 1200 screen where the window shows
# at scale 1, in the original look: wait for the first tick to draw maze 1; walk and push along the
# fewest-steps solution; "記録" stores the position; "やり直し" starts again from it; the solver's
# solution of the stored position wins the maze, shows the completion picture and lowers the limit
# in data/M1.mzf; "キャラクタ" → "ネコ" redraws in the cat theme; the maze up-down opens maze 2;
# "終了" writes data/S.txt and ends the game. Beside the documented game: moves taken back with
# Ctrl+Z and made again with Ctrl+Y before "記録", the key H marking the next push of a box until
# the next step, a click that walks the man in maze 2, and the chooser driven by the keys alone.
# A walk by mouse ends with the game under it: F2 or Page Down pressed while the man is on his way
# leaves him on the start of the maze. Where the keys go: Ctrl+Z at the very start takes a step
# back; after a maze number typed into 迷路番号, the arrows, H, Backspace and Ctrl+Z go to the
# game; the keypad's Page Down is no shortcut; after a menu closed with Escape the arrows move the
# man again.
#
#   play_a_game.sh GAME PLAY_TEMPLATE SOLVER [FAILURE_DIR]
set -euo pipefail
source "$(dirname "$0")/../lib/real_window.sh"
source "$(dirname "$0")/../lib/hint_mark.sh"

start_screen 1920x1200
fresh_play_folder
player_options display.originalLook=true
start_game
# The whole window fits the 1920 × 1200 screen as it is: the client area is shown at scale 1,
# 1280 pixels wide, pixel for pixel.
eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^WIDTH=')"
[ "$WIDTH" -eq 1280 ] || fail "the window is $WIDTH pixels wide on 1920x1200, expected 1280 (scale 1)"
read_menu_titles

# 1. The first tick draws maze 1 in the start theme, the man facing left.
load_model "$play/data/M1.mzf"
render_model
wait_for "$StartDeadline" "the first tick draws maze 1" board_matches
log "maze 1 drawn (${W}x$H)"

# 1a. A walk ends with the game under it: a click eight steps away and F2 at once leave the man
# on his start; a click and Page Down at once start maze 2 from its start.
focus_game
walk_then_key F2
shows_start_of 1
walk_then_key Next
shows_start_of 2
xdotool key Prior
shows_start_of 1
log "a walk ends with the game it walks in"

# 2. A few moves and pushes: the fewest-steps solution up to its second push, checked after
# every key. The keys belong to the board from the start: of the first four steps, Ctrl+Z takes
# the fourth back, and "記録" stores the other three.
full=$(solution "$play/data/M1.mzf")
pushes=0 opening=''
for ((i = 0; i < ${#full} - 1; i++)); do
    opening+=${full:i:1}
    [[ ${full:i:1} == [LURD] ]] && ((++pushes == 2)) && break
done
[ "${#opening}" -gt 4 ] || fail "the opening of maze 1 is too short: $opening"
log "solution of maze 1: ${#full} steps; playing the first ${#opening}: $opening"
play "${opening:0:3}" 3
keep_position
play "${opening:3:1}" 1
back_to_kept
xdotool key ctrl+z
render_model
wait_for "$StepDeadline" "Ctrl+Z at the start takes the fourth step back" board_matches
click_client "$StoreX" "$StoreY"
wait_for "$StepDeadline" "記録 writes the three steps kept" position_stored 1
log "Ctrl+Z at the start took a step back; 記録 stored three steps"
play "${opening:3}" 1

# 2a. Three more steps, Ctrl+Z twice, Ctrl+Y once: the position "記録" stores is the opening and
# two steps more.
rest=${full:${#opening}}
if [ "${#rest}" -ge 4 ]; then
    undo_and_redo "${rest:0:3}"
    opening+=${rest:0:2}
    log "two moves taken back, one made again"
else
    log "maze 1 leaves too few steps after the opening to take moves back; skipped"
fi

# 3. "記録" stores the position in data/M1.mzf.
click_client "$StoreX" "$StoreY"
wait_for "$StepDeadline" "記録 writes the position into data/M1.mzf" position_stored 1
stored=$(tr -d '\r' <"$play/data/M1.mzf")
log "記録 stored the position"

# 3a. H: the hint frames a box over the board, and changes no file.
no_hint_mark || fail "a hint's colour shows on the board before any hint"
focus_game
xdotool key h
wait_for "$StepDeadline" "the hint's mark round a box" hint_marked
[ "$(tr -d '\r' <"$play/data/M1.mzf")" = "$stored" ] || fail "the hint changed data/M1.mzf"
log "the hint marks the box at ($marked_x, $marked_y)"

# 4. One more step, then "やり直し" starts again from the stored position, the man drawn facing
# left.
finish_steps=$(solution "$play/data/M1.mzf")
play "${finish_steps:0:1}" 1
wait_for "$StepDeadline" "the hint's mark gone after a step" no_hint_mark
click_client "$RestartX" "$RestartY"
shows_maze 1 "やり直し redraws the stored position"
log "restart shows the stored position"

# 5. The solver's solution of the stored position wins maze 1 in fewer steps than allowed.
limit=$(sed -n 2p <<<"$stored")
[ "${#finish_steps}" -lt "$limit" ] || fail "the limit $limit leaves no room for a better result"
log "finishing in ${#finish_steps} steps (limit $limit)"
play "${finish_steps:0:$((${#finish_steps} - 1))}" 12
model_move "${finish_steps: -1}"
focus_game
xdotool key "$(key_of "${finish_steps: -1}")"
wait_for "$StepDeadline" "the completion picture at ($BannerLeft, $BannerTop)" \
    picture_at "$BannerLeft" "$BannerTop" "$(completion_picture)"
limit_lowered() {
    [ "$(tr -d '\r' <"$play/data/M1.mzf")" = "$(sed "2s/.*/${#finish_steps}/" <<<"$stored")" ]
}
wait_for "$StepDeadline" "data/M1.mzf: the stored layout with the limit ${#finish_steps}" limit_lowered
log "completion shown; data/M1.mzf now allows ${#finish_steps} steps"

# 6. "キャラクタ" → "ネコ": the board is drawn again in the cat theme, from the maze as stored.
menu_pick 3 1 7
theme=2
shows_maze 1 "the cat theme on the board"
log "theme changed to ネコ"

# 7. The up arrow of the maze up-down opens maze 2.
click_client "$MazeUpX" "$MazeUpY"
shows_maze 2 "maze 2 after the up arrow"
log "maze 2 drawn (${W}x$H)"

# 7a. A click on a free cell walks the man there.
mouse_walk
log "the mouse walked the man"

# 7b. The chooser, keyboard only: Home picks maze 1, then the right arrow picks maze 2.
choose_with_keys 1 Home
choose_with_keys 2 Right

# 7c. A maze number typed into "迷路番号" keeps its digit; the arrows, H, Backspace and Ctrl+Z
# typed after it go to the game: maze 3 and its file stay as they were.
click_client "$MazeNumberX" "$MazeNumberY"
xdotool key --delay 50 ctrl+a 3
shows_maze 3 "maze 3 typed into 迷路番号"
m3_before=$(od -An -c "$play/data/M3.mzf")
steps=$(solution "$play/data/M3.mzf")
[ "${#steps}" -ge 5 ] || fail "maze 3 is solved in fewer than 5 steps: $steps"
start_grid=("${grid[@]}") start_x=$man_x start_y=$man_y
model_move "${steps:0:1}"
keep_position
model_move "${steps:1:1}"
xdotool key --delay 25 "$(key_of "${steps:0:1}")" "$(key_of "${steps:1:1}")"
render_model
wait_for "$StepDeadline" "two steps after the typed number" board_matches
xdotool key h
wait_for "$StepDeadline" "H after the typed number: the hint's mark" hint_marked
xdotool key BackSpace
back_to_kept
render_model
wait_for "$StepDeadline" "Backspace takes the second step back" board_matches
xdotool key ctrl+z
grid=("${start_grid[@]}") man_x=$start_x man_y=$start_y
# Which way the man faces once every move is taken back is the history's own affair.
board_matches_facing_any() {
    for facing in 0 1 2 3; do
        render_model
        board_matches && return 0
    done
    return 1
}
wait_for "$StepDeadline" "Ctrl+Z takes the first step back" board_matches_facing_any
[ "$(od -An -c "$play/data/M3.mzf")" = "$m3_before" ] || fail "data/M3.mzf changed"
log "a typed maze number, then arrows, H, Backspace and Ctrl+Z: all to the game"

# 7d. The keypad's 3 with Num Lock off (Page Down) is no shortcut: the next step is still on
# maze 3.
xdotool key KP_Next "$(key_of "${steps:0:1}")"
model_move "${steps:0:1}"
render_model
wait_for "$StepDeadline" "a step after the keypad's Page Down, on maze 3" board_matches
log "the keypad's Page Down left the maze alone"

# 7e. "オプション" opened with the mouse and closed with Escape: the arrows after it move the
# man, and no menu opens.
menu_open_then_escape 7
xdotool key --delay 25 "$(key_of "${steps:1:1}")" "$(key_of "${steps:2:1}")" "$(key_of "${steps:3:1}")"
model_move "${steps:1:1}" && model_move "${steps:2:1}" && model_move "${steps:3:1}"
render_model
wait_for "$StepDeadline" "three steps after a menu closed with Escape" board_matches
no_popup || fail "the arrows after Escape opened a menu"
log "after Escape from a menu, the arrows moved the man"

# 7f. Page Up goes back to maze 2.
xdotool key Prior
shows_maze 2 "maze 2 after Page Up"

# 8. "終了" writes the settings and ends the game.
quit_with_button
settings=$(od -An -c <"$play/data/S.txt" | tr -s ' ')
expected=$(printf '%s\r\n2\r\n' "$maze_count" | od -An -c | tr -s ' ')
[ "$settings" = "$expected" ] || fail "data/S.txt holds$settings, expected$expected"
log "終了 wrote data/S.txt ($maze_count, 2) and the game ended"

passes

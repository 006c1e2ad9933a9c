#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game as a new player meets it on a laptop's 1366 × 768 screen under openbox, in the new look
# (the board filling the window) with the board's warnings and marks off, so that the tiles are
# the theme's own pictures. How to play shows over the board at the first start, and the first
# arrow key, with no click before it, closes it and moves the man; maze 1 spans at least 60% of
# the client area's height, its tiles the theme's pictures at the shown scale; a click walks; a
# drag pushes a box; the win's picture lies over the board. In full screen (F11) and maximised,
# the side panel stands at the right edge with no strip beside it, the board is centred in the
# rest, and "やり直し" answers a click where it is seen.
#
#   board_fills_window.sh GAME PLAY_TEMPLATE SOLVER [FAILURE_DIR]
set -euo pipefail
source "$(dirname "$0")/../lib/real_window.sh"
source "$(dirname "$0")/../lib/filled_window.sh"

# The magnified board is compared as both drawings look shrunk to 8 × 8 pixels a tile.
compare_tile=8

start_screen 1366x768 openbox
fresh_play_folder
player_options display.storedBoxMark=false display.emptyOutsideWalls=false \
    display.deadFloorShade=false display.lostBoxMark=false
start_game
wait_for "$StartDeadline" "the client area in the new look" find_view
activate_game
load_model "$play/data/M1.mzf"

# How to play at the first start; the first arrow key closes it and moves the man.
wait_for "$StartDeadline" "how to play over the board at the first start" how_to_play_shown
# The first tick draws the maze round the panel; a key before it would move the man in a maze
# the tick then draws afresh, facing as at the start. The drawn board spans far more of the
# client area's height than the panel does.
drawn_round_the_panel() {
    measure_board && awk -v s="$shown_scale" -v t=$((H * Tile)) -v h="$view_h" 'BEGIN { exit !(s * t >= 0.6 * h) }'
}
wait_for "$StartDeadline" "maze 1 drawn round how to play" drawn_round_the_panel
steps=$(solution "$play/data/M1.mzf")
model_move "${steps:0:1}"
xdotool key "$(key_of "${steps:0:1}")"
wait_for "$StepDeadline" "the first key closes how to play" how_to_play_gone
render_model
wait_for "$StepDeadline" "the first key moved the man on the magnified board" measured_board_matches
span=$(awk -v s="$shown_scale" -v t=$((H * Tile)) -v h="$view_h" 'BEGIN { printf "%d", 100 * s * t / h }')
[ "$span" -ge 60 ] || fail "maze 1 spans $span% of the client area's height, expected 60% or more"
log "maze 1 spans $span% of the client area's height ($shown_scale screen pixels per pixel)"

# A click walks the man and a click brings him back; then a drag pushes the next box.
back_x=$man_x back_y=$man_y kept=("${grid[@]}")
mouse_walk
click_cell "$back_x" "$back_y"
grid=("${kept[@]}")
dx=$((back_x - man_x)) dy=$((back_y - man_y))
man_x=$back_x man_y=$back_y
case "$dx,$dy" in -*,0) facing=0 ;; 0,-*) facing=1 ;; *,0) facing=2 ;; *) facing=3 ;; esac
render_model
wait_for "$StepDeadline" "a click walks the man back" board_matches
first_push=1
while [[ ${steps:first_push:1} != [LURD] ]]; do first_push=$((first_push + 1)); done
[ "$first_push" -gt 1 ] && play "${steps:1:$((first_push - 1))}" 8
push=${steps:first_push:1}
case $push in L) dx=-1 dy=0 ;; U) dx=0 dy=-1 ;; R) dx=1 dy=0 ;; D) dx=0 dy=1 ;; esac
bx=$((man_x + dx)) by=$((man_y + dy))
point_at $((origin_x + $(at $((BoardLeft + bx * Tile + Tile / 2))))) $((origin_y + $(at $((BoardTop + by * Tile + Tile / 2)))))
xdotool mousedown 1
point_at $((origin_x + $(at $((BoardLeft + (bx + dx) * Tile + Tile / 2))))) \
    $((origin_y + $(at $((BoardTop + (by + dy) * Tile + Tile / 2)))))
xdotool mouseup 1
model_move "$push"
render_model
wait_for "$StepDeadline" "a drag pushes the box on the magnified board" board_matches
log "a click walked the man and a drag pushed a box where the player sees them"

# The rest of the solution wins: the completion picture lies over the board.
play "${steps:$((first_push + 1)):$((${#steps} - first_push - 2))}" 12
xdotool key "$(key_of "${steps: -1}")"
wait_for "$StepDeadline" "the completion picture over the magnified board" banner_over_board
log "the win's picture lies over the board"

# Full screen: やり直し answers where it is seen, and no empty strip; F11 leaves it.
xdotool key F11
wait_for "$StepDeadline" "F11 shows the game full screen" window_state FULLSCREEN
restart_where_seen
wait_for "$StepDeadline" "full screen with no empty strip" no_empty_strip
log "full screen: やり直し where it is seen; no empty strip"
xdotool key F11
not_full_screen() { ! window_state FULLSCREEN && find_view; }
wait_for "$StepDeadline" "F11 leaves full screen" not_full_screen

# Maximised with a double click on the title bar; a step, then やり直し where it is seen.
extents=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
top=$(cut -d, -f3 <<<"$extents")
window_geometry
point_at $((X + WIDTH / 2)) $((Y - top / 2))
xdotool click --repeat 2 --delay 80 1
wait_for "$StepDeadline" "maximised" window_state MAXIMIZED_HORZ
wait_for "$StepDeadline" "maximised with no empty strip" no_empty_strip
focus_game
model_move "${steps:0:1}"
xdotool key "$(key_of "${steps:0:1}")"
render_model
wait_for "$StepDeadline" "a step on the maximised board" board_matches
restart_where_seen
log "maximised: no empty strip; やり直し where it is seen"

passes

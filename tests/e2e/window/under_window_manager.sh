#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window under a window manager (openbox) on a 1366 × 768 screen, in the original look. The
# window fits with the frame the manager draws round it, its title bar on the screen; the keys go
# to the board from the start, where the window manager gives the window its focus; Ctrl+Plus at
# the fitted size does not make the window smaller.
#
# Only the laptop's screen is checked here: on 1920 × 1080 at a desktop scale factor of 1.5 the
# frame may still reach one pixel past the screen's bottom edge (the frame's size rounded to whole
# pixels of the desktop's units).
#
#   under_window_manager.sh GAME PLAY_TEMPLATE SOLVER [FAILURE_DIR]
set -euo pipefail
source "$(dirname "$0")/../lib/real_window.sh"

# frame_on_screen: the window manager's frame round the game (its extents as the manager reports
# them) lies whole on the screen, the title bar included; sets frame_w and frame_h.
frame_w=0 frame_h=0
frame_on_screen() {
    local extents left right top bottom X Y WIDTH HEIGHT
    extents=$(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    IFS=, read -r left right top bottom <<<"$extents"
    [ "$top" -gt 0 ] || return 1
    window_geometry
    frame_w=$((left + WIDTH + right)) frame_h=$((top + HEIGHT + bottom))
    [ $((X - left)) -ge 0 ] && [ $((Y - top)) -ge 0 ] &&
        [ $((X - left + frame_w)) -le "$screen_w" ] && [ $((Y - top + frame_h)) -le "$screen_h" ]
}

start_screen 1366x768 openbox
fresh_play_folder
player_options display.originalLook=true
start_game
wait_for "$StartDeadline" "the frame with its title bar on the screen" frame_on_screen
fitted_w=$frame_w fitted_h=$frame_h
log "frame ${fitted_w}x$fitted_h lies on the screen"

# The manager may have placed the window since it first showed.
wait_for "$StartDeadline" "the sky-blue client area under openbox" find_client_origin
scale_from_width
load_model "$play/data/M1.mzf"
activate_game

# The keys belong to the board from the start: of four steps, Ctrl+Z takes the fourth back,
# and "記録" stores the other three.
steps=$(solution "$play/data/M1.mzf")
keys=()
for ((i = 0; i < 4; i++)); do keys+=("$(key_of "${steps:i:1}")"); done
for ((i = 0; i < 3; i++)); do model_move "${steps:i:1}"; done
xdotool key --delay 50 "${keys[@]}" ctrl+z
click_client "$StoreX" "$StoreY"
wait_for "$StepDeadline" "記録 writes the three steps kept under openbox" position_stored 1

# Ctrl+Plus, the fourth step again and "記録": once the file holds the step, the zoom was
# handled before it.
xdotool key --delay 50 ctrl+plus "${keys[3]}"
model_move "${steps:3:1}"
shoot
find_client_origin || fail "no client area after Ctrl+Plus"
scale_from_width
click_client "$StoreX" "$StoreY"
wait_for "$StepDeadline" "記録 writes the step after Ctrl+Plus" position_stored 1
frame_on_screen || fail "after Ctrl+Plus the frame ${frame_w}x$frame_h leaves the screen"
[ "$frame_w" -ge "$fitted_w" ] && [ "$frame_h" -ge "$fitted_h" ] ||
    fail "Ctrl+Plus made the window smaller: ${fitted_w}x$fitted_h to ${frame_w}x$frame_h"
log "under openbox: the frame fits, and Ctrl+Plus keeps it whole"

passes

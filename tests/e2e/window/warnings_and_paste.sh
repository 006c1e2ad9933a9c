#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The board's warnings and a level from the clipboard, on a 1920 × 1200 screen at scale 1: the
# warnings on and the board at its documented size (the dead floor's shade, the empty outside and
# the marks on storage places off, so that the board compares with the model). A push that drives
# maze 1's box into a corner marks the box at once, and Ctrl+Z takes the mark away with the push.
# Then a level copied to the clipboard by another program (xclip) and pasted with Ctrl+V becomes
# the next maze and is played at once: data/S.txt counts it, its maze file holds it, the index
# keeps its title, and the chooser opens on it.
#
#   warnings_and_paste.sh GAME PLAY_TEMPLATE SOLVER [FAILURE_DIR]
set -euo pipefail
source "$(dirname "$0")/../lib/real_window.sh"

# lost_mark_at X Y: the centre of cell (X, Y) shows the red of the lost-box mark.
lost_mark_at() {
    local px py
    px=$((origin_x + BoardLeft + Tile * $1 + Tile / 2)) py=$((origin_y + BoardTop + Tile * $2 + Tile / 2))
    convert "${shot}[1x1+$px+$py]" -depth 8 txt:- | grep -Eq '\((2[01][0-9]|22[0-9]),([0-3]?[0-9]),([0-3]?[0-9])\)'
}

start_screen 1920x1200
fresh_play_folder
player_options display.boardFillsWindow=false display.deadFloorShade=false \
    display.emptyOutsideWalls=false display.storedBoxMark=false help.howToPlaySeen=true
start_game
load_model "$play/data/M1.mzf"
render_model
wait_for "$StartDeadline" "maze 1 with the warnings on" board_matches

# The box stands in a gap of the wall with the storage place above: the man walks round to
# its upper side and pushes it down, into the corner of the bottom row, where it can never be
# stored.
[ "$(cell 2 4)" = 2 ] && [ "$(cell 2 5)" = 0 ] && [ "$(cell 1 5)" = 1 ] && [ "$(cell 2 6)" = 1 ] &&
    [ "$man_x,$man_y" = 5,5 ] || fail "maze 1 is no longer the maze this step expects"
play uulll 5
keep_position
focus_game
xdotool key Down
wait_for "$StepDeadline" "the lost-box mark on the box pushed into the corner" lost_mark_at 2 5
log "the box pushed into the corner is marked at once"
xdotool key ctrl+z
back_to_kept
render_model
wait_for "$StepDeadline" "Ctrl+Z takes the push and its mark back" board_matches
lost_mark_at 2 5 && fail "the mark stayed after Ctrl+Z"
log "Ctrl+Z took the push and its mark back"

# A level from another program's clipboard.
next=$((maze_count + 1))
printf '; Pasted In\n#######\n#@ $ .#\n#######\n' | xclip -selection clipboard 2>/dev/null
focus_game
xdotool key ctrl+v
pasted() { [ -f "$play/data/M$next.mzf" ] && [ "$(head -n1 "$play/data/S.txt" | tr -d '\r')" = "$next" ]; }
wait_for "$StepDeadline" "data/M$next.mzf written and counted in data/S.txt" pasted
load_model "$play/data/M$next.mzf"
[ "$W,$H" = 7,3 ] || fail "data/M$next.mzf holds a ${W}x$H maze, expected the pasted 7x3"
render_model
wait_for "$StepDeadline" "the pasted maze played at once" board_matches
grep -q "^$next"$'\t'".*"$'\t'"Pasted In"$'\r'"\$" "$play/data/titles.tsv" ||
    fail "data/titles.tsv does not title maze $next: $(cat "$play/data/titles.tsv")"
play R 1
log "the pasted level is maze $next, counted, titled and played"
focus_game
xdotool key F3
wait_for "$StepDeadline" "the chooser opens on the pasted maze" chooser_shown
focus_chooser
xdotool key Escape
wait_for "$StepDeadline" "the chooser closes on Escape" chooser_closed

passes

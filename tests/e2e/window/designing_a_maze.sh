#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The maze editor as a designer meets it, on a 1920 × 1200 screen (the comfort rules on, the board
# at scale 1): "新規パターン", the size tool (key 4) sets a 7 × 5 grid, the walls go in one drag a
# row or a column, the man, a box and a storage place by their keys and a click each;
# "終了（自動保存）" saves the maze under the next number with the limit of the maze that was
# open, then the solver sets the limit the shipped mazes have; one push right wins the new maze,
# which lowers the limit to the one step.
#
#   designing_a_maze.sh GAME PLAY_TEMPLATE SOLVER [FAILURE_DIR]
set -euo pipefail
source "$(dirname "$0")/../lib/real_window.sh"

# The centre of designing cell (column, row) on the screen: 32 pixels a cell from (32, 32).
cx() { echo $((origin_x + BoardLeft + 32 * $1 + 16)); }
cy() { echo $((origin_y + BoardTop + 32 * $1 + 16)); }
stroke() { # stroke C0 R0 C1 R1: one drag with the left button
    point_at "$(cx "$1")" "$(cy "$2")"
    xdotool mousedown 1
    point_at "$(cx "$3")" "$(cy "$4")"
    xdotool mouseup 1
}
press() { click_at "$(cx "$1")" "$(cy "$2")"; }

start_screen 1920x1200
fresh_play_folder
# Maze 1 allows 777 steps: a limit no solver sets, so the new maze's limit shows where it came from.
sed -i '2s/.*/777\r/' "$play/data/M1.mzf"
player_options display.boardFillsWindow=false help.howToPlaySeen=true
start_game
read_menu_titles

log "designing a maze by dragging"
menu_pick 5 5 9 # 新規パターン
focus_game
xdotool key 4
press 7 5 # the size tool: the first column and row outside the grid
xdotool key w
stroke 0 0 6 0
stroke 0 4 6 4
stroke 0 1 0 3
stroke 6 1 6 3
xdotool key m
press 2 2
xdotool key b
press 3 2
xdotool key g
press 4 2
menu_pick 5 8 9 # 終了（自動保存）

number=$((maze_count + 1))
file=$play/data/M$number.mzf
# Lead value, limit, number, width, height, then the cells column by column.
cells='1 1 1 1 1 1 0 0 0 1 1 0 3 0 1 1 0 2 0 1 1 0 6 0 1 1 0 0 0 1 1 1 1 1 1'
saved_as_drawn() {
    [ -f "$file" ] || return 1
    [ "$(tr -d '\r' <"$file" | sed -n '3,5p' | tr '\n' ' ')" = "$number 7 5 " ] &&
        [ "$(tr -d '\r' <"$file" | sed -n '6,$p' | tr '\n' ' ')" = "$cells " ]
}
wait_for "$StepDeadline" "data/M$number.mzf holds the maze as drawn" saved_as_drawn
limit_from_solver() { [ "$(tr -d '\r' <"$file" | sed -n 2p)" = 100 ]; }
wait_for "$StepDeadline" "the solver's limit (one step: 100) in data/M$number.mzf" limit_from_solver
log "the drawn maze saved as maze $number; the solver set its limit to 100 (was 777)"

# Play it: the man pushes the box onto the storage place, and the win lowers the limit.
focus_game
xdotool key Right
limit_won() { [ "$(tr -d '\r' <"$file" | sed -n 2p)" = 1 ]; }
wait_for "$StepDeadline" "the win lowers the new maze's limit to 1" limit_won
log "the new maze was played and won in one step"

passes

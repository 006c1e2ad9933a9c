# SPDX-License-Identifier: MIT
# Moves as a player makes them, with the keys and with the mouse, each followed in the model and
# checked on the screen.

key_of() {
    case $1 in l | L) echo Left ;; u | U) echo Up ;; r | R) echo Right ;; d | D) echo Down ;; esac
}

# play STEPS CHUNK: sends the steps as arrow keys, CHUNK at a time, and after each chunk waits
# until the board on screen matches the model.
play() {
    local steps=$1 chunk=$2 i j keys
    for ((i = 0; i < ${#steps}; i += chunk)); do
        keys=()
        for ((j = i; j < i + chunk && j < ${#steps}; j++)); do
            model_move "${steps:j:1}"
            keys+=("$(key_of "${steps:j:1}")")
        done
        focus_game
        xdotool key --delay 25 "${keys[@]}"
        render_model
        wait_for "$StepDeadline" "board after steps $((i + 1))..$j" board_matches
    done
}

# shows_maze NUMBER DESCRIPTION: the board shows maze NUMBER as its file holds it.
shows_maze() {
    load_model "$play/data/M$1.mzf"
    render_model
    wait_for "$StepDeadline" "$2" board_matches
}

# mouse_walk: a click on a floor or storage cell two steps away (or one, where two are not
# free) walks the man there.
mouse_walk() {
    local d dx dy n c1 c2 steps=''
    for d in l u r d; do
        case $d in l) dx=-1 dy=0 ;; u) dx=0 dy=-1 ;; r) dx=1 dy=0 ;; d) dx=0 dy=1 ;; esac
        c1=$(cell $((man_x + dx)) $((man_y + dy)))
        [[ $c1 == 0 || $c1 == 6 ]] || continue
        steps=$d
        c2=$(cell $((man_x + 2 * dx)) $((man_y + 2 * dy)) 2>/dev/null || echo 1)
        if [[ $c2 == 0 || $c2 == 6 ]]; then steps=$d$d; break; fi
    done
    [ -n "$steps" ] || fail "the man has no free cell beside him to walk to"
    case ${steps:0:1} in l) dx=-1 dy=0 ;; u) dx=0 dy=-1 ;; r) dx=1 dy=0 ;; d) dx=0 dy=1 ;; esac
    n=${#steps}
    click_cell $((man_x + n * dx)) $((man_y + n * dy))
    for ((d = 0; d < n; d++)); do model_move "${steps:0:1}"; done
    render_model
    wait_for "$StepDeadline" "a click walks the man $n cells" board_matches
}

# undo_and_redo STEPS: plays the first two of three steps, then the third; Ctrl+Z twice takes
# the last two back, Ctrl+Y makes the second again. The board must show the first two steps,
# and the model ends there.
undo_and_redo() {
    local steps=$1
    play "${steps:0:1}" 1
    keep_position
    play "${steps:1:2}" 1
    back_to_kept
    model_move "${steps:1:1}"
    focus_game
    xdotool key --delay 25 ctrl+z ctrl+z ctrl+y
    render_model
    wait_for "$StepDeadline" "two moves taken back and one made again" board_matches
}

# far_cell STEPS: the cell the man walks to in STEPS steps without pushing (or the farthest one
# when none lies that far), breadth first from his cell; sets far_x, far_y and far_steps.
far_x=0 far_y=0 far_steps=0
far_cell() {
    local -A dist=()
    local queue=("$man_x,$man_y") head=0 c x y d nx ny dx dy
    dist[$man_x,$man_y]=0
    far_x=$man_x far_y=$man_y far_steps=0
    while [ "$head" -lt "${#queue[@]}" ]; do
        c=${queue[head]} head=$((head + 1))
        x=${c%,*} y=${c#*,} d=${dist[$c]}
        [ "$d" -gt "$far_steps" ] && far_x=$x far_y=$y far_steps=$d
        [ "$d" -ge "$1" ] && return 0
        for dx in -1 0 1; do
            for dy in -1 0 1; do
                [ $((dx * dx + dy * dy)) -eq 1 ] || continue
                nx=$((x + dx)) ny=$((y + dy))
                [ "$nx" -ge 0 ] && [ "$ny" -ge 0 ] && [ "$nx" -lt "$W" ] && [ "$ny" -lt "$H" ] || continue
                [ -z "${dist[$nx,$ny]:-}" ] || continue
                case $(cell $nx $ny) in 0 | 6) dist[$nx,$ny]=$((d + 1)) queue+=("$nx,$ny") ;; esac
            done
        done
    done
}

# walk_then_key KEY: a click on a cell eight steps from the man starts a walk, and KEY follows
# at once, while the man is still on his way.
walk_then_key() {
    far_cell 8
    [ "$far_steps" -ge 4 ] || fail "no cell lies four steps or more from the man"
    click_cell "$far_x" "$far_y"
    xdotool key "$1"
}

# shows_start_of MAZE: the board shows maze MAZE as its file holds it, now and a second later,
# when a walk that went on would have moved the man.
shows_start_of() {
    shows_maze "$1" "maze $1 from its start"
    sleep 1
    shoot
    board_matches || fail "maze $1 changed after its start, with no key pressed"
}

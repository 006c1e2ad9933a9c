# SPDX-License-Identifier: MIT
# The board model: the maze as the game holds it, read from its file and moved by the game's
# rules, so that every screen can be checked against what it must show.

# The grid column by column, its size, the man's cell and the way he is drawn facing (left, up,
# right, down).
W=0 H=0 man_x=0 man_y=0 facing=0
grid=()

# load_model FILE: the maze file's header and cells into the model.
load_model() {
    local lines i
    mapfile -t lines < <(tr -d '\r' <"$1")
    W=${lines[3]} H=${lines[4]}
    grid=("${lines[@]:5:$((W * H))}")
    [ "${#grid[@]}" -eq $((W * H)) ] || fail "$1 holds ${#grid[@]} cells, expected $((W * H))"
    facing=0
    for ((i = 0; i < W * H; i++)); do
        case ${grid[i]} in 3 | 9) man_x=$((i / H)) man_y=$((i % H)) ;; esac
    done
}

cell() { echo "${grid[$(($1 * H + $2))]}"; }
set_cell() { grid[$(($1 * H + $2))]=$3; }

# Kept positions, to go back to when the game takes moves back.
keep_position() { kept_grid=("${grid[@]}") kept_x=$man_x kept_y=$man_y kept_facing=$facing; }
back_to_kept() { grid=("${kept_grid[@]}") man_x=$kept_x man_y=$kept_y facing=$kept_facing; }

# model_move LETTER: one step of a solution (l u r d walk, L U R D push) applied to the model
# by the rules of the game; the solver's steps are never refused.
model_move() {
    local dx=0 dy=0
    case $1 in
    l | L) dx=-1 facing=0 ;; u | U) dy=-1 facing=1 ;;
    r | R) dx=1 facing=2 ;; d | D) dy=1 facing=3 ;;
    *) fail "unknown step '$1'" ;;
    esac
    local tx=$((man_x + dx)) ty=$((man_y + dy)) t b
    t=$(cell $tx $ty)
    case $t in
    0 | 6) ;;
    2 | 8)
        b=$(cell $((tx + dx)) $((ty + dy)))
        case $b in 0 | 6) ;; *) fail "step '$1' pushes a box into a blocked cell" ;; esac
        set_cell $((tx + dx)) $((ty + dy)) $((b + 2))
        t=$((t - 2))
        ;;
    *) fail "step '$1' walks into code $t" ;;
    esac
    set_cell $tx $ty $((t + 3))
    set_cell $man_x $man_y $(($(cell $man_x $man_y) - 3))
    man_x=$tx man_y=$ty
}

# position_stored NUMBER: data/M<NUMBER>.mzf holds the model's cells.
position_stored() {
    [ "$(tr -d '\r' <"$play/data/M$1.mzf" | tail -n +6 | tr '\n' ' ')" = "${grid[*]} " ]
}

# solution FILE: the solver's fewest-steps solution of a maze file.
solution() {
    "$solver" "$1" --seconds 60 | awk '/^  [lurdLURD]+$/ { print $1; found = 1 } END { exit !found }' ||
        fail "the solver found no solution for $1"
}

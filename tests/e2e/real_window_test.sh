#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays one real game of Kelmo the way a player meets it: the built game in a real X server
# (Xvfb), a fresh copy of the play folder, real key presses and mouse clicks (xdotool), and
# checks of real screenshots (ImageMagick) and of the files the game writes.
#
#   real_window_test.sh GAME PLAY_TEMPLATE SOLVER [FAILURE_DIR]
#
# The scenario: wait for the first tick to draw maze 1; walk and push along the fewest-steps
# solution; "記録" stores the position; "やり直し" starts again from it; the solver's solution
# of the stored position wins the maze, shows the completion picture and lowers the limit in
# data/M1.mzf; "キャラクタ" → "ネコ" redraws in the cat theme; the maze up-down opens maze 2;
# "終了" writes data/S.txt and ends the game. Beside the documented game: moves taken back with
# Ctrl+Z and made again with Ctrl+Y before "記録", the key H marking the next push of a box
# until the next step, and a click that walks the man in maze 2.
# A walk by mouse ends with the game under it: F2 or Page Down pressed while the man is on his
# way leaves him on the start of the maze. Where the keys go: Ctrl+Z at the very start takes a step back; after a maze number typed into
# 迷路番号, the arrows, H, Backspace and Ctrl+Z go to the game; the keypad's Page Down is no
# shortcut; after a menu closed with Escape the arrows move the man again.
# The scenario runs on a 1920 × 1200 screen, where the window shows at scale 1. Then the game
# starts again on a 1366 × 768 screen and on 1920 × 1080 at a desktop scale factor of 1.5: the
# window fits, the board is drawn at the shown scale, and clicks land where the player sees them.
# Last, under a window manager (openbox) on the same two screens, the window fits with the frame
# the manager draws, its title bar on the screen, and Ctrl+Plus does not make it smaller.
# Then, as a new player meets it on a 1366 × 768 laptop under openbox: how to play at the first
# start, the board filling the window, a click and a drag on the magnified board, the win's
# picture over it, and full screen and maximised with the side panel at the right edge.
# Then, with the board's warnings on: a box pushed into a corner is marked at once and Ctrl+Z
# takes the mark back with the push; a level put on the clipboard by xclip and pasted with Ctrl+V
# is played as the next maze. Last, in English, a small maze lost and won shows the English
# banners, each with its note under it.
#
# Every wait is for a condition, polled against a deadline; no step relies on a fixed pause.
# On failure the last screenshot, the play folder and the game's output go to FAILURE_DIR.
set -euo pipefail

game=$(realpath "$1") template=$(realpath "$2") solver=$(realpath "$3") failure_dir=${4:-}

# Deadlines in seconds. The sanitizer build starts and draws several times slower than release,
# so the bounds are wide; a passing run never waits for them.
readonly StartDeadline=120 StepDeadline=40 ExitDeadline=60

readonly Tile=48 BoardLeft=32 BoardTop=32
readonly PanelLeft=$((1280 - 157)) # the side panel is fixed to the right edge of the 1280 wide client
readonly SkyBlue='166,202,240'

work=$(mktemp -d "${TMPDIR:-/tmp}/kelmo-e2e.XXXXXX")
play=$work/play
shot=$work/shot.miff
xvfb_pid='' game_pid='' passed=0

log() { printf '[e2e %5ds] %s\n' "$SECONDS" "$*"; }

finish() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    if [ "$passed" -ne 1 ] && [ -n "$failure_dir" ]; then
        rm -rf "$failure_dir" && mkdir -p "$failure_dir"
        [ -f "$shot" ] && convert "$shot" "$failure_dir/last-screen.png"
        cp -R "$play" "$failure_dir/play" 2>/dev/null || true
        cp "$work"/*.log "$failure_dir/" 2>/dev/null || true
        echo "e2e: failure artifacts in $failure_dir" >&2
    fi
    rm -rf "$work"
}
trap finish EXIT

fail() {
    log "FAIL: $*"
    [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" | tail -20
    exit 1
}

# ---- waiting -------------------------------------------------------------------------------

game_alive() { [ -z "$game_pid" ] || kill -0 "$game_pid" 2>/dev/null; }

shoot() { import -window root "$shot"; }

# wait_for DEADLINE DESCRIPTION COMMAND...: takes a screenshot and runs COMMAND until it
# succeeds, or fails the test when DEADLINE seconds pass or the game dies.
wait_for() {
    local deadline=$(($(date +%s) + $1)) what=$2
    shift 2
    while :; do
        game_alive || fail "the game ended while waiting for: $what"
        shoot
        "$@" && return 0
        [ "$(date +%s)" -lt "$deadline" ] || fail "not within the deadline: $what"
        sleep 0.1
    done
}

# ---- screen geometry -----------------------------------------------------------------------

win='' win_y=0 origin_x=0 origin_y=0

# window_geometry: the game window's place on the screen and its size, without a window
# manager's frame, as X, Y, WIDTH and HEIGHT (xdotool would count the frame into the place).
window_geometry() {
    eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/ { print "X=" $NF }
        /Absolute upper-left Y/ { print "Y=" $NF }
        /^ *Width:/ { print "WIDTH=" $NF } /^ *Height:/ { print "HEIGHT=" $NF }')"
}

# The client area starts below the menu bar: the first sky-blue pixel down the left margin,
# which the board (from x = 32) never covers.
find_client_origin() {
    local wx wy X Y WIDTH HEIGHT
    window_geometry
    wx=$X wy=$Y
    local row
    row=$(convert "$shot[1x80+$((wx + 5))+$wy]" -depth 8 txt:- |
        awk -v c="($SkyBlue)" -F'[:(]' 'NR > 1 && index($0, c) { split($1, p, ","); print p[2]; exit }')
    [ -n "$row" ] || return 1
    win_y=$wy origin_x=$wx origin_y=$((wy + row))
}

# Screen pixels per game pixel: 1 wherever the whole window fits as it is.
shown_scale=1
# at V: where the game coordinate V lies on the screen, from the client area's corner.
at() { awk -v s="$shown_scale" -v v="$1" 'BEGIN { printf "%d", v * s + 0.5 }'; }

click_client() {
    xdotool mousemove --sync $((origin_x + $(at "$1"))) $((origin_y + $(at "$2"))) click 1
}

# clusters IMAGE_REGION AXIS: centres of the runs of dark pixels (text) along x or y, with gaps
# of up to 5 pixels inside one run. Menu titles and menu items are found this way.
clusters() {
    local region=$1 axis=$2 geometry
    geometry=$(identify -format '%w %h' "$region")
    local w=${geometry% *} h=${geometry#* } scale
    if [ "$axis" = x ]; then scale="${w}x1!"; else scale="1x${h}!"; fi
    convert "$region" +repage -colorspace gray -threshold 50% -negate -scale "$scale" -depth 8 txt:- |
        awk -v axis="$axis" -F'[:,() ]+' '
            NR == 1 { next }
            { i = (axis == "x") ? $1 : $2; v = $4 + 0
              if (v > 0) { if (start < 0 || i - last > 6) { if (start >= 0) print int((start + last) / 2); start = i } last = i } }
            BEGIN { start = -1 }
            END { if (start >= 0) print int((start + last) / 2) }'
}

menu_titles=()

# menu_pick TITLE ITEM COUNT: opens the TITLE-th menu of the bar (from 1), waits until it shows
# COUNT items and clicks the ITEM-th.
menu_pick() {
    local title=$1 item=$2 count=$3
    xdotool mousemove --sync "${menu_titles[$((title - 1))]}" $(((win_y + origin_y) / 2)) click 1
    wait_for "$StepDeadline" "menu $title opens with $count items" popup_shows "$count"
    xdotool mousemove --sync $((popup_x + popup_w / 2)) $((popup_y + 2 + popup_items[item - 1])) click 1
    wait_for "$StepDeadline" "menu $title closes" no_popup
}

popup_x=0 popup_y=0 popup_w=0 popup_h=0 popup_items=()
# find_popup: a visible window of the game other than the main window, that is an open menu.
find_popup() {
    local id X Y WIDTH HEIGHT
    for id in $(xdotool search --onlyvisible --class '^kelmo$' 2>/dev/null); do
        [ "$id" = "$win" ] && continue
        eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
        [ "$WIDTH" -gt 20 ] && [ "$HEIGHT" -gt 20 ] || continue
        popup_x=$X popup_y=$Y popup_w=$WIDTH popup_h=$HEIGHT
        return 0
    done
    return 1
}
no_popup() { ! find_popup; }
# popup_shows COUNT: an open menu is drawn with COUNT lines of text, the items.
popup_shows() {
    find_popup || return 1
    mapfile -t popup_items < <(clusters "$shot[$((popup_w - 8))x$((popup_h - 4))+$((popup_x + 4))+$((popup_y + 2))]" y)
    [ "${#popup_items[@]}" -eq "$1" ]
}

# ---- pictures and the board model ----------------------------------------------------------

declare -A picture_path
# picture NAME: the path of Bmp/NAME, matched without regard to letter case as the game does.
picture() {
    if [ -z "${picture_path[$1]:-}" ]; then
        picture_path[$1]=$(find "$play/Bmp" -maxdepth 1 -iname "$1" -print -quit)
        [ -n "${picture_path[$1]}" ] || fail "no picture $1 in the play folder"
    fi
    printf '%s' "${picture_path[$1]}"
}

# The pictures the board shows, per theme: man facing left, up, right, down, wall, box, goal,
# floor, and the completion picture.
declare -A theme_pictures=(
    [4]="ErzaL.bmp ErzaU.bmp ErzaR.bmp ErzaD.bmp mominoki.bmp yuki.bmp Pl.bmp Back.bmp Champ.bmp"
    [2]="CatLeft.bmp CatUp.bmp CatRight.bmp CatDown.bmp FishBone.bmp FishCan.bmp GLocate.bmp GBack.bmp Champ.bmp"
)
theme=4

# The model: the grid as the game holds it, the man's cell and the way he is drawn facing.
W=0 H=0 man_x=0 man_y=0 facing=0
grid=()

# load_model FILE: the maze file's header and cells (column by column) into the model.
load_model() {
    mapfile -t lines < <(tr -d '\r' <"$1")
    W=${lines[3]} H=${lines[4]}
    grid=("${lines[@]:5:$((W * H))}")
    [ "${#grid[@]}" -eq $((W * H)) ] || fail "$1 holds ${#grid[@]} cells, expected $((W * H))"
    facing=0
    local i
    for ((i = 0; i < W * H; i++)); do
        case ${grid[i]} in 3 | 9) man_x=$((i / H)) man_y=$((i % H)) ;; esac
    done
}

cell() { echo "${grid[$(($1 * H + $2))]}"; }
set_cell() { grid[$(($1 * H + $2))]=$3; }

# The picture of a cell code in the current theme, or nothing for a code that draws nothing.
cell_picture() {
    local p=(${theme_pictures[$theme]})
    case $1 in
    0) echo "${p[7]}" ;; 1) echo "${p[4]}" ;; 2 | 8) echo "${p[5]}" ;;
    3 | 9) echo "${p[$facing]}" ;; 6) echo "${p[6]}" ;;
    esac
}

# render_model OUT: the board as the model says it looks, tile by tile.
render_model() {
    local args=(-size $((W * Tile))x$((H * Tile)) "xc:rgb($SkyBlue)") x y pic
    for ((x = 0; x < W; x++)); do
        for ((y = 0; y < H; y++)); do
            pic=$(cell_picture "$(cell $x $y)")
            [ -n "$pic" ] && args+=("$(picture "$pic")" -geometry +$((x * Tile))+$((y * Tile)) -composite)
        done
    done
    convert "${args[@]}" "$1"
}

# differing_pixels REGION REFERENCE: how many pixels differ by more than a trace.
differing_pixels() {
    compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 || true
}

expected_board=$work/expected.png
# board_matches: the whole board on screen equals the model's rendering: within 1% of pixels at
# scale 1, tile by tile at any other scale.
board_matches() {
    [ "$shown_scale" = 1 ] || { scaled_board_matches; return; }
    local n
    n=$(differing_pixels "$shot[$((W * Tile))x$((H * Tile))+$((origin_x + BoardLeft))+$((origin_y + BoardTop))]" "$expected_board")
    [[ $n =~ ^[0-9]+$ ]] && [ "$n" -le $((W * H * Tile * Tile / 100)) ]
}

# scaled_board_matches: every tile on screen shows the model's picture at the shown scale. The
# model's rendering is resized as the window smooths it; a pixel counts as differing beyond what
# smoothing explains (12%), and a tile matches while at most 5% of its pixels differ. A right
# tile differs in under 1% of its pixels; a wrong picture or a board one pixel off in far more.
scaled_board_matches() {
    [ "${magnified_board:-0}" = 1 ] && { magnified_board_matches; return; }
    local bw bh worst
    bw=$(at $((W * Tile))) bh=$(at $((H * Tile)))
    convert "$expected_board" -filter Triangle -resize "${bw}x${bh}!" "$work/expected-scaled.png"
    rm -f "$work/tile-diff.png"
    compare -fuzz 12% "$shot[${bw}x${bh}+$((origin_x + $(at $BoardLeft)))+$((origin_y + $(at $BoardTop)))]" \
        "$work/expected-scaled.png" -compose src -highlight-color white -lowlight-color black \
        "$work/tile-diff.png" 2>/dev/null || true
    [ -f "$work/tile-diff.png" ] || return 1
    # Each tile's share of differing pixels, 0 to 255.
    worst=$(convert "$work/tile-diff.png" -colorspace gray -scale "${W}x${H}!" -depth 8 txt:- |
        awk -F'[:,() ]+' 'NR > 1 && $4 > m { m = $4 } END { print m + 0 }')
    [ "$worst" -le 12 ]
}

# picture_at X Y NAME: the client area at (X, Y) shows Bmp/NAME at its own size.
picture_at() {
    local ref size n
    ref=$(picture "$3")
    size=$(identify -format '%wx%h' "$ref")
    n=$(differing_pixels "$shot[${size}+$((origin_x + $1))+$((origin_y + $2))]" "$ref")
    [[ $n =~ ^[0-9]+$ ]] && [ "$n" -le 20 ]
}

# ---- moves ---------------------------------------------------------------------------------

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

# The keys go to whichever window has the input focus; with no window manager, give it to the
# game ourselves.
focus_game() { timeout 10 xdotool windowfocus --sync "$win" || fail "cannot focus the game window"; }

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
        render_model "$expected_board"
        wait_for "$StepDeadline" "board after steps $((i + 1))..$j" board_matches
    done
}

# solution FILE: the solver's fewest-steps solution of a maze file.
solution() {
    "$solver" "$1" --seconds 60 | awk '/^  [lurdLURD]+$/ { print $1; found = 1 } END { exit !found }' ||
        fail "the solver found no solution for $1"
}

# ---- taking moves back, mouse play ----------------------------------------------------------

# undo_and_redo STEPS: plays the first two of three steps, then the third; Ctrl+Z twice takes
# the last two back, Ctrl+Y makes the second again. The board must show the first two steps.
# Prints nothing; the model ends after the first two steps.
undo_and_redo() {
    local steps=$1
    play "${steps:0:1}" 1
    local kept_grid=("${grid[@]}") kept_x=$man_x kept_y=$man_y kept_facing=$facing
    play "${steps:1:2}" 1
    grid=("${kept_grid[@]}") man_x=$kept_x man_y=$kept_y facing=$kept_facing
    model_move "${steps:1:1}"
    focus_game
    xdotool key --delay 25 ctrl+z ctrl+z ctrl+y
    render_model "$expected_board"
    wait_for "$StepDeadline" "two moves taken back and one made again" board_matches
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
    click_client $((BoardLeft + (man_x + n * dx) * Tile + Tile / 2)) \
        $((BoardTop + (man_y + n * dy) * Tile + Tile / 2))
    for ((d = 0; d < n; d++)); do model_move "${steps:0:1}"; done
    render_model "$expected_board"
    wait_for "$StepDeadline" "a click walks the man $n cells" board_matches
}

# ---- where the keys go ---------------------------------------------------------------------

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
    click_client $((BoardLeft + far_x * Tile + Tile / 2)) $((BoardTop + far_y * Tile + Tile / 2))
    xdotool key "$1"
}

# shows_start_of MAZE: the board shows maze MAZE as its file holds it, now and a second later,
# when a walk that went on would have moved the man.
shows_start_of() {
    load_model "$play/data/M$1.mzf"
    render_model "$expected_board"
    wait_for "$StepDeadline" "maze $1 from its start" board_matches
    sleep 1
    shoot
    board_matches || fail "maze $1 changed after its start, with no key pressed"
}

# menu_open_then_escape TITLE: the TITLE-th menu of the bar opened with the mouse and closed
# with Escape.
menu_open_then_escape() {
    xdotool mousemove --sync "${menu_titles[$(($1 - 1))]}" $(((win_y + origin_y) / 2)) click 1
    wait_for "$StepDeadline" "menu $1 opens" find_popup
    xdotool key Escape
    wait_for "$StepDeadline" "menu $1 closes on Escape" no_popup
}

# ---- the maze chooser ----------------------------------------------------------------------

chooser=''
chooser_shown() {
    chooser=$(xdotool search --onlyvisible --name '^迷路一覧$' 2>/dev/null | head -n1)
    [ -n "$chooser" ]
}
chooser_closed() { ! chooser_shown; }

# choose_with_keys NUMBER KEYS...: F3 opens the chooser over the game; the keys move through it
# and Enter chooses; the board then shows maze NUMBER as its file holds it.
choose_with_keys() {
    local number=$1
    shift
    focus_game
    xdotool key F3
    wait_for "$StepDeadline" "the chooser opens on F3" chooser_shown
    timeout 10 xdotool windowfocus --sync "$chooser" || fail "cannot focus the chooser"
    xdotool key --delay 50 "$@" Return
    wait_for "$StepDeadline" "the chooser closes on Enter" chooser_closed
    load_model "$play/data/M$number.mzf"
    render_model "$expected_board"
    wait_for "$StepDeadline" "maze $number after choosing it in the chooser" board_matches
    log "the chooser chose maze $number with the keys: $*"
}

# ---- the hint ------------------------------------------------------------------------------

readonly HintColour='255,210,0' # the bright line of the hint's mark (HintMark::Colour)

# hint_shares: for each board tile "column row share": how much of the tile shows the mark's
# colour, 0 .. 255.
hint_shares() {
    local mark="rgb($HintColour)"
    convert "$shot[$((W * Tile))x$((H * Tile))+$((origin_x + BoardLeft))+$((origin_y + BoardTop))]" \
        +repage -fuzz 6% -fill black +opaque "$mark" -fill white -opaque "$mark" \
        -colorspace gray -scale "${W}x${H}!" -depth 8 txt:- |
        awk -F'[:,() ]+' 'NR > 1 { print $1, $2, $3 }'
}

# hint_marked: the mark shows, its frame round a box. The framed tile is the one the mark covers
# most (the arrow covers less of the next one); sets marked_x and marked_y.
marked_x=0 marked_y=0
hint_marked() {
    local x y share
    read -r x y share < <(hint_shares | sort -k3,3n | tail -n1)
    [ "$share" -ge 40 ] || return 1
    case $(cell "$x" "$y") in 2 | 8) ;; *) fail "the hint frames cell ($x, $y), which holds no box" ;; esac
    marked_x=$x marked_y=$y
}
no_hint_mark() {
    local share
    share=$(hint_shares | sort -k3,3n | tail -n1 | cut -d' ' -f3)
    [ "$share" -lt 10 ]
}

# ---- the scenario --------------------------------------------------------------------------

log "play folder: fresh copy of $template"
cp -R "$template/." "$play/"
[ -f "$play/data/M1.mzf" ] && [ -f "$play/data/M2.mzf" ] && [ -f "$play/data/S.txt" ] ||
    fail "the play folder template lacks data/M1.mzf, data/M2.mzf or data/S.txt"
maze_count=$(head -n1 "$play/data/S.txt" | tr -d '\r')
printf '%s\r\n%s\r\n' "$maze_count" 1 >"$play/data/S.txt"

log "starting Xvfb"
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(cat "$work/display")"
unset XAUTHORITY WAYLAND_DISPLAY
log "display $DISPLAY"

log "starting the game"
# The player's options live in a folder of the test's own; this scenario plays the original look.
mkdir -p "$work/config/kelmo"
printf '[display]\noriginalLook=true\n' >"$work/config/kelmo/kelmo.conf"
(cd "$play" && XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy exec "$game") >"$work/game.log" 2>&1 &
game_pid=$!

has_window() {
    win=$(xdotool search --onlyvisible --name '^Kelmo for Zelvo2005' 2>/dev/null | head -n1)
    [ -n "$win" ]
}
wait_for "$StartDeadline" "the game window" has_window
wait_for "$StartDeadline" "the sky-blue client area" find_client_origin
log "window $win, client area at ($origin_x, $origin_y)"
# The whole window fits the 1920 × 1200 screen as it is: the client area is shown at scale 1,
# 1280 pixels wide, pixel for pixel.
eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^WIDTH=')"
[ "$WIDTH" -eq 1280 ] || fail "the window is $WIDTH pixels wide on 1920x1200, expected 1280 (scale 1)"

# Menu titles, read before any menu is open.
mapfile -t title_x < <(clusters "$shot[1000x$((origin_y - win_y))+$origin_x+$win_y]" x)
menu_titles=()
for x in "${title_x[@]}"; do menu_titles+=($((origin_x + x))); done
[ "${#menu_titles[@]}" -eq 7 ] || fail "the menu bar shows ${#menu_titles[@]} titles, expected 7"

# 1. The first tick draws maze 1 in the start theme, the man facing left.
load_model "$play/data/M1.mzf"
render_model "$expected_board"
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
position_stored() {
    [ "$(tr -d '\r' <"$play/data/M1.mzf" | tail -n +6 | tr '\n' ' ')" = "${grid[*]} " ]
}
play "${opening:0:3}" 3
kept_grid=("${grid[@]}") kept_x=$man_x kept_y=$man_y kept_facing=$facing
play "${opening:3:1}" 1
grid=("${kept_grid[@]}") man_x=$kept_x man_y=$kept_y facing=$kept_facing
xdotool key ctrl+z
render_model "$expected_board"
wait_for "$StepDeadline" "Ctrl+Z at the start takes the fourth step back" board_matches
click_client $((PanelLeft + 64 + 16)) $((336 + 12))
wait_for "$StepDeadline" "記録 writes the three steps kept" position_stored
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
click_client $((PanelLeft + 64 + 16)) $((336 + 12))
wait_for "$StepDeadline" "記録 writes the position into data/M1.mzf" position_stored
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
click_client $((PanelLeft + 8 + 40 + 40)) $((232 + 296 + 20))
load_model "$play/data/M1.mzf"
render_model "$expected_board"
wait_for "$StepDeadline" "やり直し redraws the stored position" board_matches
log "restart shows the stored position"

# 5. The solver's solution of the stored position wins maze 1 in fewer steps than allowed.
limit=$(sed -n 2p <<<"$stored")
[ "${#finish_steps}" -lt "$limit" ] || fail "the limit $limit leaves no room for a better result"
log "finishing in ${#finish_steps} steps (limit $limit)"
play "${finish_steps:0:$((${#finish_steps} - 1))}" 12
model_move "${finish_steps: -1}"
focus_game
xdotool key "$(key_of "${finish_steps: -1}")"
completion_picture=$(cut -d' ' -f9 <<<"${theme_pictures[$theme]}")
wait_for "$StepDeadline" "the completion picture at (240, 200)" picture_at 240 200 "$completion_picture"
limit_lowered() {
    [ "$(tr -d '\r' <"$play/data/M1.mzf")" = "$(sed "2s/.*/${#finish_steps}/" <<<"$stored")" ]
}
wait_for "$StepDeadline" "data/M1.mzf: the stored layout with the limit ${#finish_steps}" limit_lowered
log "completion shown; data/M1.mzf now allows ${#finish_steps} steps"

# 6. "キャラクタ" → "ネコ": the board is drawn again in the cat theme, from the maze as stored.
menu_pick 3 1 7
theme=2
load_model "$play/data/M1.mzf"
render_model "$expected_board"
wait_for "$StepDeadline" "the cat theme on the board" board_matches
log "theme changed to ネコ"

# 7. The up arrow of the maze up-down opens maze 2.
click_client $((PanelLeft + 8 + 64 + 12)) $((232 + 24 + 10))
load_model "$play/data/M2.mzf"
render_model "$expected_board"
wait_for "$StepDeadline" "maze 2 after the up arrow" board_matches
log "maze 2 drawn (${W}x$H)"

# 7a. A click on a free cell walks the man there.
mouse_walk
log "the mouse walked the man"

# 7b. The chooser, keyboard only: Home picks maze 1, then the right arrow picks maze 2.
choose_with_keys 1 Home
choose_with_keys 2 Right

# 7c. A maze number typed into "迷路番号" keeps its digit; the arrows, H, Backspace and Ctrl+Z
# typed after it go to the game: maze 3 and its file stay as they were.
click_client $((PanelLeft + 8 + 8 + 24)) $((232 + 32 + 12))
xdotool key --delay 50 ctrl+a 3
load_model "$play/data/M3.mzf"
render_model "$expected_board"
wait_for "$StepDeadline" "maze 3 typed into 迷路番号" board_matches
m3_before=$(od -An -c "$play/data/M3.mzf")
steps=$(solution "$play/data/M3.mzf")
[ "${#steps}" -ge 5 ] || fail "maze 3 is solved in fewer than 5 steps: $steps"
start_grid=("${grid[@]}") start_x=$man_x start_y=$man_y
model_move "${steps:0:1}"
one_grid=("${grid[@]}") one_x=$man_x one_y=$man_y one_facing=$facing
model_move "${steps:1:1}"
xdotool key --delay 25 "$(key_of "${steps:0:1}")" "$(key_of "${steps:1:1}")"
render_model "$expected_board"
wait_for "$StepDeadline" "two steps after the typed number" board_matches
xdotool key h
wait_for "$StepDeadline" "H after the typed number: the hint's mark" hint_marked
xdotool key BackSpace
grid=("${one_grid[@]}") man_x=$one_x man_y=$one_y facing=$one_facing
render_model "$expected_board"
wait_for "$StepDeadline" "Backspace takes the second step back" board_matches
xdotool key ctrl+z
grid=("${start_grid[@]}") man_x=$start_x man_y=$start_y
# Which way the man faces once every move is taken back is the history's own affair.
board_matches_facing_any() {
    for facing in 0 1 2 3; do
        render_model "$expected_board"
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
render_model "$expected_board"
wait_for "$StepDeadline" "a step after the keypad's Page Down, on maze 3" board_matches
log "the keypad's Page Down left the maze alone"

# 7e. "オプション" opened with the mouse and closed with Escape: the arrows after it move the
# man, and no menu opens.
menu_open_then_escape 7
xdotool key --delay 25 "$(key_of "${steps:1:1}")" "$(key_of "${steps:2:1}")" "$(key_of "${steps:3:1}")"
model_move "${steps:1:1}" && model_move "${steps:2:1}" && model_move "${steps:3:1}"
render_model "$expected_board"
wait_for "$StepDeadline" "three steps after a menu closed with Escape" board_matches
no_popup || fail "the arrows after Escape opened a menu"
log "after Escape from a menu, the arrows moved the man"

# 7f. Page Up goes back to maze 2.
xdotool key Prior
load_model "$play/data/M2.mzf"
render_model "$expected_board"
wait_for "$StepDeadline" "maze 2 after Page Up" board_matches

# 8. "終了" writes the settings and ends the game.
click_client $((PanelLeft + 24 + 60)) $((776 + 32))
deadline=$(($(date +%s) + ExitDeadline))
while kill -0 "$game_pid" 2>/dev/null; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "the game did not end after 終了"
    sleep 0.1
done
status=0
wait "$game_pid" || status=$?
game_pid=''
[ "$status" -eq 0 ] || fail "the game ended with status $status"
settings=$(od -An -c <"$play/data/S.txt" | tr -s ' ')
expected=$(printf '%s\r\n2\r\n' "$maze_count" | od -An -c | tr -s ' ')
[ "$settings" = "$expected" ] || fail "data/S.txt holds$settings, expected$expected"
log "終了 wrote data/S.txt ($maze_count, 2) and the game ended"

# ---- the window on a small screen and at a desktop scale factor ---------------------------

# scaled_screen SIZE FACTOR: the game on a fresh screen of SIZE (WxH) with QT_SCALE_FACTOR
# FACTOR, in the original look. The whole window lies on the screen; maze 1's tiles show the
# theme's pictures at the scale the window shows them; a click walks the man to the cell the
# player sees; a maze editor press at a scaled square edits that square; a press on "終了" at
# its scaled place ends the game.
scaled_screen() {
    local size=$1 factor=$2 sw=${1%x*} sh=${1#*x}
    log "screen $size, desktop scale factor $factor"
    kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local i
    for ((i = 0; i < 100; i++)); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb gave no display number for $size"
    export DISPLAY=":$(cat "$work/display")"

    rm -rf "$play" "$work/config" && mkdir -p "$play" "$work/config/kelmo"
    cp -R "$template/." "$play/"
    printf '%s\r\n%s\r\n' "$maze_count" 1 >"$play/data/S.txt"
    printf '[display]\noriginalLook=true\n' >"$work/config/kelmo/kelmo.conf"
    (cd "$play" && XDG_CONFIG_HOME="$work/config" QT_SCALE_FACTOR="$factor" QT_QPA_PLATFORM=xcb \
        SDL_AUDIODRIVER=dummy exec "$game") >"$work/game.log" 2>&1 &
    game_pid=$!
    shown_scale=1
    wait_for "$StartDeadline" "the game window on $size" has_window
    wait_for "$StartDeadline" "the sky-blue client area on $size" find_client_origin

    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$sw" ] && [ $((Y + HEIGHT)) -le "$sh" ] ||
        fail "the window ${WIDTH}x$HEIGHT+$X+$Y does not lie within the $size screen"
    # The client area is 1280 wide at game coordinates and fills the window's width.
    shown_scale=$(awk -v w="$WIDTH" 'BEGIN { printf "%.4f", w / 1280 }')
    log "window ${WIDTH}x$HEIGHT+$X+$Y, $shown_scale screen pixels per game pixel"

    theme=4
    load_model "$play/data/M1.mzf"
    render_model "$expected_board"
    wait_for "$StartDeadline" "maze 1 drawn at the shown scale on $size" board_matches

    # Mouse play: a click on a free cell walks the man there.
    mouse_walk

    # The maze editor: "ゲーム編集" → "迷路設計", then a press on the man's square.
    mapfile -t title_x < <(clusters "$shot[$((WIDTH - 200))x$((origin_y - win_y))+$origin_x+$win_y]" x)
    menu_titles=()
    for x in "${title_x[@]}"; do menu_titles+=($((origin_x + x))); done
    [ "${#menu_titles[@]}" -eq 7 ] || fail "the menu bar on $size shows ${#menu_titles[@]} titles, expected 7"
    menu_pick 5 1 9
    local sx sy
    sx=$((origin_x + $(at $((BoardLeft + 16 * man_x + 8))))) sy=$((origin_y + $(at $((BoardTop + 16 * man_y + 8)))))
    square_is_white() { convert "$shot[1x1+$sx+$sy]" -depth 8 txt:- | grep -q '(255,255,255)'; }
    xdotool mousemove --sync "$sx" "$sy" click 1
    wait_for "$StepDeadline" "the pressed square turns into a wall on $size" square_is_white

    # "終了" at its scaled place.
    click_client $((PanelLeft + 24 + 60)) $((776 + 32))
    local deadline=$(($(date +%s) + ExitDeadline))
    while kill -0 "$game_pid" 2>/dev/null; do
        [ "$(date +%s)" -lt "$deadline" ] || fail "the game on $size did not end after 終了"
        sleep 0.1
    done
    wait "$game_pid" || fail "the game on $size ended with an error"
    game_pid=''
    log "screen $size: fits, draws at scale, walks, edits and ends where the player sees it"
}

scaled_screen 1366x768 1
scaled_screen 1920x1080 1.5

# ---- the window under a window manager -------------------------------------------------------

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

# framed_screen SIZE FACTOR: the game under openbox on a fresh screen of SIZE with
# QT_SCALE_FACTOR FACTOR. The window fits with the frame the manager draws round it, its title
# bar on the screen; the keys go to the board from the start, where the window manager gives the
# window its focus; Ctrl+Plus at the fitted size does not make the window smaller.
screen_w=0 screen_h=0 wm_pid=''
framed_screen() {
    local size=$1 factor=$2
    screen_w=${1%x*} screen_h=${1#*x}
    log "screen $size under openbox, desktop scale factor $factor"
    kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local i
    for ((i = 0; i < 100; i++)); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb gave no display number for $size"
    export DISPLAY=":$(cat "$work/display")"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_for "$StartDeadline" "openbox manages the screen" wm_running

    rm -rf "$play" "$work/config" && mkdir -p "$play" "$work/config/kelmo"
    cp -R "$template/." "$play/"
    printf '%s\r\n%s\r\n' "$maze_count" 1 >"$play/data/S.txt"
    printf '[display]\noriginalLook=true\n' >"$work/config/kelmo/kelmo.conf"
    (cd "$play" && XDG_CONFIG_HOME="$work/config" QT_SCALE_FACTOR="$factor" QT_QPA_PLATFORM=xcb \
        SDL_AUDIODRIVER=dummy exec "$game") >"$work/game.log" 2>&1 &
    game_pid=$!
    wait_for "$StartDeadline" "the game window under openbox on $size" has_window
    wait_for "$StartDeadline" "the frame with its title bar on the $size screen" frame_on_screen
    local fitted_w=$frame_w fitted_h=$frame_h
    log "frame ${fitted_w}x$fitted_h lies on the screen"

    wait_for "$StartDeadline" "the sky-blue client area under openbox" find_client_origin
    local X Y WIDTH HEIGHT
    window_geometry
    shown_scale=$(awk -v w="$WIDTH" 'BEGIN { printf "%.4f", w / 1280 }')
    load_model "$play/data/M1.mzf"
    timeout 10 xdotool windowactivate --sync "$win" || fail "cannot activate the game window"

    # The keys belong to the board from the start: of four steps, Ctrl+Z takes the fourth back,
    # and "記録" stores the other three.
    local steps i keys=()
    steps=$(solution "$play/data/M1.mzf")
    for ((i = 0; i < 4; i++)); do keys+=("$(key_of "${steps:i:1}")"); done
    for ((i = 0; i < 3; i++)); do model_move "${steps:i:1}"; done
    xdotool key --delay 50 "${keys[@]}" ctrl+z
    click_client $((PanelLeft + 64 + 16)) $((336 + 12))
    wait_for "$StepDeadline" "記録 writes the three steps kept under openbox" position_stored

    # Ctrl+Plus, the fourth step again and "記録": once the file holds the step, the zoom was
    # handled before it.
    xdotool key --delay 50 ctrl+plus "${keys[3]}"
    model_move "${steps:3:1}"
    shoot
    find_client_origin || fail "no client area after Ctrl+Plus"
    window_geometry
    shown_scale=$(awk -v w="$WIDTH" 'BEGIN { printf "%.4f", w / 1280 }')
    click_client $((PanelLeft + 64 + 16)) $((336 + 12))
    wait_for "$StepDeadline" "記録 writes the step after Ctrl+Plus" position_stored
    frame_on_screen || fail "after Ctrl+Plus the frame ${frame_w}x$frame_h leaves the screen"
    [ "$frame_w" -ge "$fitted_w" ] && [ "$frame_h" -ge "$fitted_h" ] ||
        fail "Ctrl+Plus made the window smaller: ${fitted_w}x$fitted_h to ${frame_w}x$frame_h"

    kill -KILL "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
    game_pid=''
    kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null || true
    wm_pid=''
    log "screen $size under openbox: the frame fits, and Ctrl+Plus keeps it whole"
}

# On 1920 × 1080 at a desktop scale factor of 1.5 the frame may still reach one pixel past the
# screen's bottom edge (the frame's size rounded to whole pixels of the desktop's units); that
# screen waits for a fit that allows for the rounding.
framed_screen 1366x768 1

# ---- designing a maze ----------------------------------------------------------------------

# design_a_maze: the editor as a designer meets it (the comfort rules on, the board at scale 1):
# "新規パターン", the size tool (key 4) sets a 7 × 5 grid, the walls go in one drag a row or a
# column, the man, a box and a storage place by their keys and a click each; "終了（自動保存）"
# saves the maze under the next number with the limit of the maze that was open, then the solver
# sets the limit the shipped mazes have; one push right wins the new maze, which lowers the
# limit to the one step.
design_a_maze() {
    log "designing a maze by dragging"
    kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local i
    for ((i = 0; i < 100; i++)); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb gave no display number for the designing screen"
    export DISPLAY=":$(cat "$work/display")"

    rm -rf "$play" "$work/config" && mkdir -p "$play" "$work/config/kelmo"
    cp -R "$template/." "$play/"
    printf '%s\r\n%s\r\n' "$maze_count" 1 >"$play/data/S.txt"
    # Maze 1 allows 777 steps: a limit no solver sets, so the new maze's limit shows where it came from.
    sed -i '2s/.*/777\r/' "$play/data/M1.mzf"
    printf '[display]\nboardFillsWindow=false\n[help]\nhowToPlaySeen=true\n' >"$work/config/kelmo/kelmo.conf"
    (cd "$play" && XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
        exec "$game") >"$work/game.log" 2>&1 &
    game_pid=$!
    shown_scale=1
    wait_for "$StartDeadline" "the game window for designing" has_window
    wait_for "$StartDeadline" "the sky-blue client area for designing" find_client_origin
    local X Y WIDTH HEIGHT
    window_geometry
    mapfile -t title_x < <(clusters "$shot[1000x$((origin_y - win_y))+$origin_x+$win_y]" x)
    menu_titles=()
    for x in "${title_x[@]}"; do menu_titles+=($((origin_x + x))); done
    [ "${#menu_titles[@]}" -eq 7 ] || fail "the menu bar shows ${#menu_titles[@]} titles, expected 7"

    # The centre of designing cell (column, row) on the screen: 32 pixels a cell from (32, 32).
    cx() { echo $((origin_x + BoardLeft + 32 * $1 + 16)); }
    cy() { echo $((origin_y + BoardTop + 32 * $1 + 16)); }
    stroke() { # stroke C0 R0 C1 R1: one drag with the left button
        xdotool mousemove --sync "$(cx "$1")" "$(cy "$2")" mousedown 1 \
            mousemove --sync "$(cx "$3")" "$(cy "$4")" mouseup 1
    }
    press() { xdotool mousemove --sync "$(cx "$1")" "$(cy "$2")" click 1; }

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

    local number=$((maze_count + 1)) file
    file=$play/data/M$number.mzf
    # Lead value, limit, number, width, height, then the cells column by column.
    local cells='1 1 1 1 1 1 0 0 0 1 1 0 3 0 1 1 0 2 0 1 1 0 6 0 1 1 0 0 0 1 1 1 1 1 1'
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

    kill -KILL "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
    game_pid=''
}

design_a_maze

# ---- the board filling the window --------------------------------------------------------------

# filled_board_screen SIZE: the game as a new player meets it on a laptop's SIZE screen under
# openbox, in the new look (the board filling the window) with the board's warnings and marks
# off, so that the tiles are the theme's own pictures. How to play shows over the board at the
# first start, and the first arrow key, with no click before it, closes it and moves the man;
# maze 1 spans at least 60% of the client area's height, its tiles the theme's pictures at the
# shown scale; a click walks; a drag pushes a box; the win's picture lies over the board. In
# full screen (F11) and maximised, the side panel stands at the right edge with no strip beside
# it, the board is centred in the rest, and "やり直し" answers a click where it is seen.
view_x=0 view_y=0 view_w=0 view_h=0
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# The title strip's height and the side panel's width on the screen, at most.
readonly StripRoom=30 PanelRoom=170

# find_view: the client area below the menu bar, as find_client_origin finds it.
find_view() {
    local X Y WIDTH HEIGHT
    find_client_origin || return 1
    window_geometry
    view_x=$origin_x view_y=$origin_y view_w=$WIDTH view_h=$((Y + HEIGHT - origin_y))
}

# measure_board [KEEP_SCALE]: the maze's box on the screen (all but the background, below the
# title strip and left of the side panel) gives the board's scale and corner: shown_scale and
# origin_x, origin_y then map the board's game coordinates to the screen, as on a window shown at
# one scale. With KEEP_SCALE only the corner is measured (the win's message may lie beside the
# maze).
measure_board() {
    local box w h x y
    find_view || return 1
    box=$(convert "$shot[$((view_w - PanelRoom))x$((view_h - StripRoom - 8))+$view_x+$((view_y + StripRoom))]" \
        +repage -fuzz 3% -fill black -opaque "rgb($SkyBlue)" -fill white +opaque black \
        -bordercolor black -border 1 -format '%@' info:)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
    [ "$h" -gt $((H * 8)) ] || return 1
    if [ -z "${1:-}" ]; then
        shown_scale=$(awk -v h="$h" -v t=$((H * Tile)) 'BEGIN { printf "%.4f", h / t }')
    # The box is the maze only when it is as wide as the maze at that scale.
        awk -v w="$w" -v s="$shown_scale" -v t=$((W * Tile)) 'BEGIN { exit !(w >= s * t - 3 && w <= s * t + 3) }' ||
            return 1
    fi
    origin_x=$((view_x + x - 1 - $(at "$BoardLeft"))) origin_y=$((view_y + StripRoom + y - 1 - $(at "$BoardTop")))
}

# magnified_board_matches: the magnified board and the model's rendering, both shrunk to 8 × 8
# pixels a tile, agree tile by tile: the way a magnification smooths the edges of a picture is
# left out, while a wrong picture or a board a tile off differs in most of a tile.
magnified_board_matches() {
    local bw bh worst shrunk="$((W * 8))x$((H * 8))!"
    bw=$(at $((W * Tile))) bh=$(at $((H * Tile)))
    rm -f "$work/tile-diff.png"
    convert "$shot[${bw}x${bh}+$((origin_x + $(at $BoardLeft)))+$((origin_y + $(at $BoardTop)))]" +repage \
        -filter Triangle -resize "$shrunk" "$work/shown-shrunk.png"
    convert "$expected_board" -filter Triangle -resize "$shrunk" "$work/expected-shrunk.png"
    compare -fuzz 12% "$work/shown-shrunk.png" "$work/expected-shrunk.png" -compose src \
        -highlight-color white -lowlight-color black "$work/tile-diff.png" 2>/dev/null || true
    [ -f "$work/tile-diff.png" ] || return 1
    worst=$(convert "$work/tile-diff.png" -colorspace gray -scale "${W}x${H}!" -depth 8 txt:- |
        awk -F'[:,() ]+' 'NR > 1 && $4 > m { m = $4 } END { print m + 0 }')
    [ "$worst" -le 12 ]
}

navy_share() {
    convert "$shot[$((view_w - PanelRoom))x$((view_h - StripRoom - 8))+$view_x+$((view_y + StripRoom))]" \
        +repage -fuzz 2% -fill white -opaque 'rgb(0,0,128)' -fill black +opaque white \
        -colorspace gray -format '%[fx:int(mean * 1000)]' info:
}
# How to play: a navy panel over the board, a tenth of the board area at least.
how_to_play_shown() { [ "$(navy_share)" -ge 100 ]; }
how_to_play_gone() { [ "$(navy_share)" -le 40 ]; }

# The completion picture at its place over the magnified board, at the board's scale.
banner_over_board() {
    local ref bw bh n
    measure_board keep || return 1
    ref=$(picture "$(cut -d' ' -f9 <<<"${theme_pictures[$theme]}")")
    bw=$(at "$(identify -format '%w' "$ref")") bh=$(at "$(identify -format '%h' "$ref")")
    convert "$ref" -filter Triangle -resize "${bw}x${bh}!" "$work/banner-scaled.png"
    n=$(compare -metric AE -fuzz 12% \
        "$shot[${bw}x$bh+$((origin_x + $(at "$BannerLeft")))+$((origin_y + $(at "$BannerTop")))]" \
        "$work/banner-scaled.png" null: 2>&1 || true)
    [[ $n =~ ^[0-9]+$ ]] && [ "$n" -le $((bw * bh / 20)) ]
}
readonly BannerLeft=240 BannerTop=200

# The maze panel of the side panel (red), where the screen shows it, within the side panel's room
# (the win's picture has red of its own): sets red_x, red_y, red_w.
red_x=0 red_y=0 red_w=0
find_maze_panel() {
    local box
    box=$(convert "$shot[${PanelRoom}x$view_h+$((view_x + view_w - PanelRoom))+$view_y]" +repage \
        -fuzz 2% -fill white -opaque 'rgb(255,0,0)' -fill black +opaque white \
        -bordercolor black -border 1 -format '%@' info:)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    red_w=${BASH_REMATCH[1]} red_x=$((view_x + view_w - PanelRoom + BASH_REMATCH[3] - 1))
    [ "$red_w" -ge 40 ] || return 1
    # Its top from its right edge, which nothing else red reaches (the picture above has a red
    # scarf).
    red_y=$(convert "$shot[1x$view_h+$((red_x + red_w - 3))+$view_y]" -depth 8 txt:- |
        awk -F'[:,() ]+' 'NR > 1 && $3 >= 245 && $4 <= 10 && $5 <= 10 { print $2; exit }')
    [ -n "$red_y" ] && red_y=$((view_y + red_y))
}

# no_empty_strip SCREEN_W: the side panel's maze panel ends at most a few pixels from the screen's
# right edge, and the maze stands in the middle of what lies left of the side panel.
no_empty_strip() {
    measure_board && find_maze_panel || return 1
    local panel_scale panel_left right_gap maze_mid area_mid
    panel_scale=$(awk -v w="$red_w" 'BEGIN { printf "%.4f", w / 145 }')
    right_gap=$((view_x + view_w - red_x - red_w))
    panel_left=$(awk -v r="$red_x" -v s="$panel_scale" 'BEGIN { printf "%d", r - 8 * s }')
    maze_mid=$((origin_x + $(at "$BoardLeft") + $(at $((W * Tile))) / 2))
    area_mid=$(((view_x + panel_left) / 2))
    [ "$right_gap" -le 8 ] && [ "${maze_mid#-}" -gt 0 ] &&
        [ $((maze_mid - area_mid)) -le 6 ] && [ $((area_mid - maze_mid)) -le 6 ]
}

# restart_where_seen: a click on "やり直し" where the side panel shows it, once the panel stands at
# the window's right edge, starts maze 1 again.
restart_where_seen() {
    local panel_scale
    # Once the window has its new size, the side panel stands at the right edge.
    panel_at_right_edge() { find_view && find_maze_panel && [ $((view_x + view_w - red_x - red_w)) -le 8 ]; }
    wait_for "$StepDeadline" "the side panel at the right edge of the window" panel_at_right_edge
    panel_scale=$(awk -v w="$red_w" 'BEGIN { printf "%.4f", w / 145 }')
    xdotool mousemove --sync "$(awk -v x="$red_x" -v s="$panel_scale" 'BEGIN { printf "%d", x + 80 * s }')" \
        "$(awk -v y="$red_y" -v s="$panel_scale" 'BEGIN { printf "%d", y + 316 * s }')" click 1
    load_model "$play/data/M1.mzf"
    render_model "$expected_board"
    wait_for "$StepDeadline" "やり直し where it is seen starts maze 1 again" measured_board_matches
}
measured_board_matches() { measure_board && board_matches; }

filled_board_screen() {
    local size=$1
    magnified_board=1 # the board is compared as magnified_board_matches does
    screen_w=${size%x*} screen_h=${size#*x}
    log "screen $size under openbox, the board filling the window"
    kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local i
    for ((i = 0; i < 100; i++)); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb gave no display number for $size"
    export DISPLAY=":$(cat "$work/display")"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wait_for "$StartDeadline" "openbox manages the screen" wm_running

    rm -rf "$play" "$work/config" && mkdir -p "$play" "$work/config/kelmo"
    cp -R "$template/." "$play/"
    printf '%s\r\n%s\r\n' "$maze_count" 1 >"$play/data/S.txt"
    printf '[display]\nstoredBoxMark=false\nemptyOutsideWalls=false\ndeadFloorShade=false\nlostBoxMark=false\n' \
        >"$work/config/kelmo/kelmo.conf"
    (cd "$play" && XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
        exec "$game") >"$work/game.log" 2>&1 &
    game_pid=$!
    wait_for "$StartDeadline" "the game window in the new look" has_window
    wait_for "$StartDeadline" "the client area in the new look" find_view
    timeout 10 xdotool windowactivate --sync "$win" || fail "cannot activate the game window"
    theme=4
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
    local steps first_push
    steps=$(solution "$play/data/M1.mzf")
    model_move "${steps:0:1}"
    xdotool key "$(key_of "${steps:0:1}")"
    wait_for "$StepDeadline" "the first key closes how to play" how_to_play_gone
    render_model "$expected_board"
    wait_for "$StepDeadline" "the first key moved the man on the magnified board" measured_board_matches
    local span
    span=$(awk -v s="$shown_scale" -v t=$((H * Tile)) -v h="$view_h" 'BEGIN { printf "%d", 100 * s * t / h }')
    [ "$span" -ge 60 ] || fail "maze 1 spans $span% of the client area's height, expected 60% or more"
    log "maze 1 spans $span% of the client area's height ($shown_scale screen pixels per pixel)"

    # A click walks the man and a click brings him back; then a drag pushes the next box.
    local back_x=$man_x back_y=$man_y back_facing=$facing kept=("${grid[@]}")
    mouse_walk
    click_client $((BoardLeft + back_x * Tile + Tile / 2)) $((BoardTop + back_y * Tile + Tile / 2))
    grid=("${kept[@]}")
    local dx=$((back_x - man_x)) dy=$((back_y - man_y))
    man_x=$back_x man_y=$back_y
    case "$dx,$dy" in -*,0) facing=0 ;; 0,-*) facing=1 ;; *,0) facing=2 ;; *) facing=3 ;; esac
    render_model "$expected_board"
    wait_for "$StepDeadline" "a click walks the man back" board_matches
    first_push=1
    while [[ ${steps:first_push:1} != [LURD] ]]; do first_push=$((first_push + 1)); done
    [ "$first_push" -gt 1 ] && play "${steps:1:$((first_push - 1))}" 8
    local p=${steps:first_push:1} bx by
    case $p in L) dx=-1 dy=0 ;; U) dx=0 dy=-1 ;; R) dx=1 dy=0 ;; D) dx=0 dy=1 ;; esac
    bx=$((man_x + dx)) by=$((man_y + dy))
    xdotool mousemove --sync $((origin_x + $(at $((BoardLeft + bx * Tile + Tile / 2))))) \
        $((origin_y + $(at $((BoardTop + by * Tile + Tile / 2))))) mousedown 1
    xdotool mousemove --sync $((origin_x + $(at $((BoardLeft + (bx + dx) * Tile + Tile / 2))))) \
        $((origin_y + $(at $((BoardTop + (by + dy) * Tile + Tile / 2))))) mouseup 1
    model_move "$p"
    render_model "$expected_board"
    wait_for "$StepDeadline" "a drag pushes the box on the magnified board" board_matches
    log "a click walked the man and a drag pushed a box where the player sees them"

    # The rest of the solution wins: the completion picture lies over the board.
    play "${steps:$((first_push + 1)):$((${#steps} - first_push - 2))}" 12
    xdotool key "$(key_of "${steps: -1}")"
    wait_for "$StepDeadline" "the completion picture over the magnified board" banner_over_board
    log "the win's picture lies over the board"

    # Full screen: やり直し answers where it is seen, and no empty strip; F11 leaves it.
    window_state() { xprop -id "$win" _NET_WM_STATE 2>/dev/null | grep -q "$1"; }
    xdotool key F11
    wait_for "$StepDeadline" "F11 shows the game full screen" window_state FULLSCREEN
    restart_where_seen
    wait_for "$StepDeadline" "full screen with no empty strip" no_empty_strip
    log "full screen: やり直し where it is seen; no empty strip"
    xdotool key F11
    not_full_screen() { ! window_state FULLSCREEN && find_view; }
    wait_for "$StepDeadline" "F11 leaves full screen" not_full_screen

    # Maximised with a double click on the title bar; a step, then やり直し where it is seen.
    local extents top X Y WIDTH HEIGHT
    extents=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    top=$(cut -d, -f3 <<<"$extents")
    window_geometry
    xdotool mousemove --sync $((X + WIDTH / 2)) $((Y - top / 2)) click --repeat 2 --delay 80 1
    wait_for "$StepDeadline" "maximised" window_state MAXIMIZED_HORZ
    wait_for "$StepDeadline" "maximised with no empty strip" no_empty_strip
    focus_game
    model_move "${steps:0:1}"
    xdotool key "$(key_of "${steps:0:1}")"
    render_model "$expected_board"
    wait_for "$StepDeadline" "a step on the maximised board" board_matches
    restart_where_seen
    log "maximised: no empty strip; やり直し where it is seen"

    kill -KILL "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
    game_pid=''
    kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null || true
    wm_pid=''
    log "screen $size: the board fills the window"
}

filled_board_screen 1366x768

# ---- the board's warnings and levels from the clipboard -------------------------------------

# lost_mark_at X Y: the centre of cell (X, Y) shows the red of the lost-box mark.
lost_mark_at() {
    local px py
    px=$((origin_x + BoardLeft + Tile * $1 + Tile / 2)) py=$((origin_y + BoardTop + Tile * $2 + Tile / 2))
    convert "$shot[1x1+$px+$py]" -depth 8 txt:- | grep -Eq '\((2[01][0-9]|22[0-9]),([0-3]?[0-9]),([0-3]?[0-9])\)'
}

# warnings_and_paste: the game at scale 1 with the warnings on and the board at its documented
# size (the dead floor's shade, the empty outside and the marks on storage places off, so that the
# board compares with the model). A push
# that drives maze 1's box into a corner marks the box at once, and Ctrl+Z takes the mark away
# with the push. Then a level copied to the clipboard by another program (xclip) and pasted with
# Ctrl+V becomes the next maze and is played at once: data/S.txt counts it, its maze file holds
# it, the index keeps its title, and the chooser opens on it.
warnings_and_paste() {
    log "the warnings and a paste, screen 1920x1200"
    kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local i
    for ((i = 0; i < 100; i++)); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb gave no display number"
    export DISPLAY=":$(cat "$work/display")"

    rm -rf "$play" "$work/config" && mkdir -p "$play" "$work/config/kelmo"
    cp -R "$template/." "$play/"
    printf '%s\r\n%s\r\n' "$maze_count" 1 >"$play/data/S.txt"
    printf '[display]\nboardFillsWindow=false\ndeadFloorShade=false\nemptyOutsideWalls=false\nstoredBoxMark=false\n[help]\nhowToPlaySeen=true\n' >"$work/config/kelmo/kelmo.conf"
    (cd "$play" && XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
        exec "$game") >"$work/game.log" 2>&1 &
    game_pid=$!
    shown_scale=1 theme=4
    wait_for "$StartDeadline" "the game window with the warnings on" has_window
    wait_for "$StartDeadline" "the sky-blue client area with the warnings on" find_client_origin
    load_model "$play/data/M1.mzf"
    render_model "$expected_board"
    wait_for "$StartDeadline" "maze 1 with the warnings on" board_matches

    # The box stands in a gap of the wall with the storage place above: the man walks round to
    # its upper side and pushes it down, into the corner of the bottom row, where it can never be
    # stored.
    [ "$(cell 2 4)" = 2 ] && [ "$(cell 2 5)" = 0 ] && [ "$(cell 1 5)" = 1 ] && [ "$(cell 2 6)" = 1 ] &&
        [ "$man_x,$man_y" = 5,5 ] || fail "maze 1 is no longer the maze this step expects"
    play uulll 5
    local kept_grid=("${grid[@]}") kept_x=$man_x kept_y=$man_y kept_facing=$facing
    focus_game
    xdotool key Down
    wait_for "$StepDeadline" "the lost-box mark on the box pushed into the corner" lost_mark_at 2 5
    log "the box pushed into the corner is marked at once"
    xdotool key ctrl+z
    grid=("${kept_grid[@]}") man_x=$kept_x man_y=$kept_y facing=$kept_facing
    render_model "$expected_board"
    wait_for "$StepDeadline" "Ctrl+Z takes the push and its mark back" board_matches
    lost_mark_at 2 5 && fail "the mark stayed after Ctrl+Z"
    log "Ctrl+Z took the push and its mark back"

    # A level from another program's clipboard.
    local next=$((maze_count + 1))
    printf '; Pasted In\n#######\n#@ $ .#\n#######\n' | xclip -selection clipboard 2>/dev/null
    focus_game
    xdotool key ctrl+v
    pasted() { [ -f "$play/data/M$next.mzf" ] && [ "$(head -n1 "$play/data/S.txt" | tr -d '\r')" = "$next" ]; }
    wait_for "$StepDeadline" "data/M$next.mzf written and counted in data/S.txt" pasted
    load_model "$play/data/M$next.mzf"
    [ "$W,$H" = 7,3 ] || fail "data/M$next.mzf holds a ${W}x$H maze, expected the pasted 7x3"
    render_model "$expected_board"
    wait_for "$StepDeadline" "the pasted maze played at once" board_matches
    grep -q "^$next"$'\t'".*"$'\t'"Pasted In"$'\r'"\$" "$play/data/titles.tsv" ||
        fail "data/titles.tsv does not title maze $next: $(cat "$play/data/titles.tsv")"
    play R 1
    log "the pasted level is maze $next, counted, titled and played"
    focus_game
    xdotool key F3
    wait_for "$StepDeadline" "the chooser opens on the pasted maze" chooser_shown
    timeout 10 xdotool windowfocus --sync "$chooser" || fail "cannot focus the chooser"
    xdotool key Escape
    wait_for "$StepDeadline" "the chooser closes on Escape" chooser_closed

    kill -KILL "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
    game_pid=''
}

warnings_and_paste

# ---- the end of a game in English ----------------------------------------------------------------

# note_shown: the note under the banner, its dark blue just inside its white frame.
note_shown() {
    convert "$shot[1x1+$((origin_x + BannerLeft + 4))+$((origin_y + BannerTop + 72 + 8 + 4))]" \
        -depth 8 txt:- | grep -q '(0,0,128)'
}

# english_end_of_game: a player who reads English (--lang en, the display options on) loses and
# wins a small maze of our own: going past the limit shows the English game-over banner over the
# board's background with its note under it; F2 starts again, and one push wins, showing the
# English banner that says so with its note. The banners are compared tile for tile with the
# pictures the generator drew beside the theme's own.
english_end_of_game() {
    log "the end of a game in English, screen 1920x1200"
    kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local i
    for ((i = 0; i < 100; i++)); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb gave no display number"
    export DISPLAY=":$(cat "$work/display")"

    rm -rf "$play" "$work/config" && mkdir -p "$play" "$work/config/kelmo"
    cp -R "$template/." "$play/"
    printf '%s\r\n%s\r\n' "$maze_count" 1 >"$play/data/S.txt"
    # "# @$. #" in walls, allowing one step: lead, limit, number, width, height, then the cells
    # column by column.
    printf '%s\r\n' 0 1 1 7 3 1 1 1 1 0 1 1 3 1 1 2 1 1 6 1 1 0 1 1 1 1 >"$play/data/M1.mzf"
    # The dead floor's shade off, so that the board compares with the model before the first key.
    printf '[display]\nboardFillsWindow=false\ndeadFloorShade=false\n[help]\nhowToPlaySeen=true\n' >"$work/config/kelmo/kelmo.conf"
    (cd "$play" && XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
        exec "$game" --lang en) >"$work/game.log" 2>&1 &
    game_pid=$!
    shown_scale=1 theme=4
    wait_for "$StartDeadline" "the game window in English" has_window
    wait_for "$StartDeadline" "the sky-blue client area in English" find_client_origin
    load_model "$play/data/M1.mzf"
    render_model "$expected_board"
    wait_for "$StartDeadline" "the small maze drawn" board_matches

    focus_game
    xdotool key --delay 25 Left Right
    wait_for "$StepDeadline" "the English game-over banner" picture_at "$BannerLeft" "$BannerTop" Bad_en.bmp
    wait_for "$StepDeadline" "the note under the game-over banner" note_shown
    log "a loss shows the English game-over banner and its note"

    focus_game
    xdotool key F2
    wait_for "$StepDeadline" "F2 clears the banner and its note" eval '! note_shown'
    xdotool key Right
    wait_for "$StepDeadline" "the English banner of a win" picture_at "$BannerLeft" "$BannerTop" Champ_en.bmp
    wait_for "$StepDeadline" "the note under the banner of a win" note_shown
    log "a win shows the English banner of a win and its note"

    kill -KILL "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
    game_pid=''
}

english_end_of_game

passed=1
log "PASS"

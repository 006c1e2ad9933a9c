# SPDX-License-Identifier: MIT
# The menu bar, its open menus and the maze chooser, found on the screen as a player sees them.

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

# read_menu_titles: the screen places of the menu bar's seven titles, read while no menu is open,
# from the bar left of its last 200 pixels.
read_menu_titles() {
    local X Y WIDTH HEIGHT title_x x
    window_geometry
    mapfile -t title_x < <(clusters "${shot}[$((WIDTH - 200))x$((origin_y - win_y))+$origin_x+$win_y]" x)
    menu_titles=()
    for x in "${title_x[@]}"; do menu_titles+=($((origin_x + x))); done
    [ "${#menu_titles[@]}" -eq 7 ] || fail "the menu bar shows ${#menu_titles[@]} titles, expected 7"
}

open_menu() {
    click_at "${menu_titles[$(($1 - 1))]}" $(((win_y + origin_y) / 2))
}

# menu_pick TITLE ITEM COUNT: opens the TITLE-th menu of the bar (from 1), waits until it shows
# COUNT items and clicks the ITEM-th.
menu_pick() {
    local title=$1 item=$2 count=$3
    open_menu "$title"
    wait_for "$StepDeadline" "menu $title opens with $count items" popup_shows "$count"
    click_at $((popup_x + popup_w / 2)) $((popup_y + 2 + popup_items[item - 1]))
    wait_for "$StepDeadline" "menu $title closes" no_popup
}

# menu_open_then_escape TITLE: the TITLE-th menu of the bar opened with the mouse and closed
# with Escape.
menu_open_then_escape() {
    open_menu "$1"
    wait_for "$StepDeadline" "menu $1 opens" find_popup
    xdotool key Escape
    wait_for "$StepDeadline" "menu $1 closes on Escape" no_popup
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
    mapfile -t popup_items < <(clusters "${shot}[$((popup_w - 8))x$((popup_h - 4))+$((popup_x + 4))+$((popup_y + 2))]" y)
    [ "${#popup_items[@]}" -eq "$1" ]
}

# The maze chooser, a window of its own.
chooser=''
chooser_shown() {
    chooser=$(xdotool search --onlyvisible --name '^迷路一覧$' 2>/dev/null | head -n1)
    [ -n "$chooser" ]
}
chooser_closed() { ! chooser_shown; }
focus_chooser() { timeout 10 xdotool windowfocus --sync "$chooser" || fail "cannot focus the chooser"; }

# choose_with_keys NUMBER KEYS...: F3 opens the chooser over the game; the keys move through it
# and Enter chooses; the board then shows maze NUMBER as its file holds it.
choose_with_keys() {
    local number=$1
    shift
    focus_game
    xdotool key F3
    wait_for "$StepDeadline" "the chooser opens on F3" chooser_shown
    focus_chooser
    xdotool key --delay 50 "$@" Return
    wait_for "$StepDeadline" "the chooser closes on Enter" chooser_closed
    shows_maze "$number" "maze $number after choosing it in the chooser"
    log "the chooser chose maze $number with the keys: $*"
}

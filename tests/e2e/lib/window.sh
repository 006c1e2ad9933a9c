# SPDX-License-Identifier: MIT
# Where the game's window lies on the screen, where a game coordinate is seen there, and the
# places of the side panel's controls.

readonly Tile=48 BoardLeft=32 BoardTop=32
readonly SkyBlue='166,202,240'

# The side panel is fixed to the right edge of the 1280 wide client area. A control's centre,
# in game coordinates:
readonly PanelLeft=$((1280 - 157))
readonly StoreX=$((PanelLeft + 64 + 16)) StoreY=$((336 + 12))                 # 記録
readonly RestartX=$((PanelLeft + 8 + 40 + 40)) RestartY=$((232 + 296 + 20))   # やり直し
readonly QuitX=$((PanelLeft + 24 + 60)) QuitY=$((776 + 32))                   # 終了
readonly MazeUpX=$((PanelLeft + 8 + 64 + 12)) MazeUpY=$((232 + 24 + 10))      # the maze up-down's up arrow
readonly MazeNumberX=$((PanelLeft + 8 + 8 + 24)) MazeNumberY=$((232 + 32 + 12)) # 迷路番号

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
    row=$(convert "${shot}[1x80+$((wx + 5))+$wy]" -depth 8 txt:- |
        awk -v c="($SkyBlue)" -F'[:(]' 'NR > 1 && index($0, c) { split($1, p, ","); print p[2]; exit }')
    [ -n "$row" ] || return 1
    win_y=$wy origin_x=$wx origin_y=$((wy + row))
}

# Screen pixels per game pixel: 1 wherever the whole window fits as it is.
shown_scale=1
# at V: where the game coordinate V lies on the screen, from the client area's corner.
at() { awk -v s="$shown_scale" -v v="$1" 'BEGIN { printf "%d", v * s + 0.5 }'; }

# scale_from_width: the shown scale, from the window's width; the client area is 1280 game
# pixels wide and fills it.
scale_from_width() {
    local X Y WIDTH HEIGHT
    window_geometry
    shown_scale=$(awk -v w="$WIDTH" 'BEGIN { printf "%.4f", w / 1280 }')
}

# point_at X Y: the pointer to the screen point (X, Y). xdotool's --sync waits until the pointer
# has moved, so it is asked only when the pointer stands elsewhere; at its own place it would wait
# some 15 seconds for a move that never comes.
point_at() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    [ "$X,$Y" = "$1,$2" ] || xdotool mousemove --sync "$1" "$2"
}

# click_at X Y: a click with the left button at the screen point (X, Y).
click_at() {
    point_at "$1" "$2"
    xdotool click 1
}

# click_client X Y: a click at the game coordinates (X, Y) of the client area.
click_client() { click_at $((origin_x + $(at "$1"))) $((origin_y + $(at "$2"))); }

# click_cell X Y: a click on the centre of the board's cell (X, Y).
click_cell() {
    click_client $((BoardLeft + $1 * Tile + Tile / 2)) $((BoardTop + $2 * Tile + Tile / 2))
}

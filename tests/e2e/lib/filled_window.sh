# SPDX-License-Identifier: MIT
# The window in the new look, where the board fills it: the board's scale and corner measured on
# the screen, how to play over it, the win's picture over it, and the side panel at the right edge.

view_x=0 view_y=0 view_w=0 view_h=0
# The title strip's height and the side panel's width on the screen, at most.
readonly StripRoom=30 PanelRoom=170

# find_view: the client area below the menu bar, as find_client_origin finds it.
find_view() {
    local X Y WIDTH HEIGHT
    find_client_origin || return 1
    window_geometry
    view_x=$origin_x view_y=$origin_y view_w=$WIDTH view_h=$((Y + HEIGHT - origin_y))
}

# board_area: the client area below the title strip and left of the side panel, as an image region.
board_area() {
    echo "${shot}[$((view_w - PanelRoom))x$((view_h - StripRoom - 8))+$view_x+$((view_y + StripRoom))]"
}

# measure_board [KEEP_SCALE]: the maze's box on the screen (all but the background of the board's
# area) gives the board's scale and corner: shown_scale and origin_x, origin_y then map the
# board's game coordinates to the screen, as on a window shown at one scale. With KEEP_SCALE only
# the corner is measured (the win's message may lie beside the maze).
measure_board() {
    local box w h x y
    find_view || return 1
    box=$(convert "$(board_area)" +repage -fuzz 3% -fill black -opaque "rgb($SkyBlue)" \
        -fill white +opaque black -bordercolor black -border 1 -format '%@' info:)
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
measured_board_matches() { measure_board && board_matches; }

# How to play: a navy panel over the board, a tenth of the board area at least.
navy_share() {
    convert "$(board_area)" +repage -fuzz 2% -fill white -opaque 'rgb(0,0,128)' -fill black +opaque white \
        -colorspace gray -format '%[fx:int(mean * 1000)]' info:
}
how_to_play_shown() { [ "$(navy_share)" -ge 100 ]; }
how_to_play_gone() { [ "$(navy_share)" -le 40 ]; }

# The completion picture at its place over the magnified board, at the board's scale.
banner_over_board() {
    local ref bw bh n
    measure_board keep || return 1
    ref=$(picture "$(completion_picture)")
    bw=$(at "$(identify -format '%w' "$ref")") bh=$(at "$(identify -format '%h' "$ref")")
    convert "$ref" -filter Triangle -resize "${bw}x${bh}!" "$work/banner-scaled.png"
    n=$(compare -metric AE -fuzz 12% \
        "${shot}[${bw}x$bh+$((origin_x + $(at "$BannerLeft")))+$((origin_y + $(at "$BannerTop")))]" \
        "$work/banner-scaled.png" null: 2>&1 || true)
    [[ $n =~ ^[0-9]+$ ]] && [ "$n" -le $((bw * bh / 20)) ]
}

# The maze panel of the side panel (red), where the screen shows it, within the side panel's room
# (the win's picture has red of its own): sets red_x, red_y, red_w.
red_x=0 red_y=0 red_w=0
find_maze_panel() {
    local box
    box=$(convert "${shot}[${PanelRoom}x$view_h+$((view_x + view_w - PanelRoom))+$view_y]" +repage \
        -fuzz 2% -fill white -opaque 'rgb(255,0,0)' -fill black +opaque white \
        -bordercolor black -border 1 -format '%@' info:)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    red_w=${BASH_REMATCH[1]} red_x=$((view_x + view_w - PanelRoom + BASH_REMATCH[3] - 1))
    [ "$red_w" -ge 40 ] || return 1
    # Its top from its right edge, which nothing else red reaches (the picture above has a red
    # scarf).
    red_y=$(convert "${shot}[1x$view_h+$((red_x + red_w - 3))+$view_y]" -depth 8 txt:- |
        awk -F'[:,() ]+' 'NR > 1 && $3 >= 245 && $4 <= 10 && $5 <= 10 { print $2; exit }')
    [ -n "$red_y" ] && red_y=$((view_y + red_y))
}

# no_empty_strip: the side panel's maze panel ends at most a few pixels from the window's right
# edge, and the maze stands in the middle of what lies left of the side panel.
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
panel_at_right_edge() { find_view && find_maze_panel && [ $((view_x + view_w - red_x - red_w)) -le 8 ]; }
restart_where_seen() {
    local panel_scale
    # Once the window has its new size, the side panel stands at the right edge.
    wait_for "$StepDeadline" "the side panel at the right edge of the window" panel_at_right_edge
    panel_scale=$(awk -v w="$red_w" 'BEGIN { printf "%.4f", w / 145 }')
    click_at "$(awk -v x="$red_x" -v s="$panel_scale" 'BEGIN { printf "%d", x + 80 * s }')" \
        "$(awk -v y="$red_y" -v s="$panel_scale" 'BEGIN { printf "%d", y + 316 * s }')"
    load_model "$play/data/M1.mzf"
    render_model
    wait_for "$StepDeadline" "やり直し where it is seen starts maze 1 again" measured_board_matches
}

window_state() { xprop -id "$win" _NET_WM_STATE 2>/dev/null | grep -q "$1"; }

# SPDX-License-Identifier: MIT
# The board as the model says it looks, drawn from the play folder's own pictures, and the one
# comparison of that drawing with the board on the screen.

declare -A picture_path
# picture NAME: the path of Bmp/NAME, matched without regard to letter case as the game does.
picture() {
    find_picture "$1"
    printf '%s' "${picture_path[$1]}"
}
# find_picture NAME: looks the path up once into picture_path, for callers in this shell.
find_picture() {
    if [ -z "${picture_path[$1]:-}" ]; then
        picture_path[$1]=$(find "$play/Bmp" -maxdepth 1 -iname "$1" -print -quit)
        [ -n "${picture_path[$1]}" ] || fail "no picture $1 in the play folder"
    fi
}

# The pictures the board shows, per theme: man facing left, up, right, down, wall, box, goal,
# floor, and the completion picture.
declare -A theme_pictures=(
    [4]="ErzaL.bmp ErzaU.bmp ErzaR.bmp ErzaD.bmp mominoki.bmp yuki.bmp Pl.bmp Back.bmp Champ.bmp"
    [2]="CatLeft.bmp CatUp.bmp CatRight.bmp CatDown.bmp FishBone.bmp FishCan.bmp GLocate.bmp GBack.bmp Champ.bmp"
)
theme=4
completion_picture() { cut -d' ' -f9 <<<"${theme_pictures[$theme]}"; }

# Where the win's and the loss's pictures lie, in game coordinates.
readonly BannerLeft=240 BannerTop=200

expected_board=$work/expected.png
# render_model: the board as the model says it looks, tile by tile, into $expected_board. The
# picture of each cell code in the current theme; a code without one draws nothing.
render_model() {
    local p=(${theme_pictures[$theme]}) args=(-size $((W * Tile))x$((H * Tile)) "xc:rgb($SkyBlue)") x y name
    for ((x = 0; x < W; x++)); do
        for ((y = 0; y < H; y++)); do
            case ${grid[x * H + y]} in
            0) name=${p[7]} ;; 1) name=${p[4]} ;; 2 | 8) name=${p[5]} ;;
            3 | 9) name=${p[facing]} ;; 6) name=${p[6]} ;; *) continue ;;
            esac
            find_picture "$name"
            args+=("${picture_path[$name]}" -geometry +$((x * Tile))+$((y * Tile)) -composite)
        done
    done
    convert "${args[@]}" "$expected_board"
}

# The pixels a tile at which the screen and the model's rendering are compared; empty for the
# size the window shows. A section that magnifies the board sets 8: there the way the window
# smooths the edges of a picture is left out, while a wrong picture still differs in most of a tile.
compare_tile=''

# board_matches: the board on the screen, at the shown scale from the client area's corner
# (origin_x, origin_y), shows the model's rendering: at most 5% of any tile's pixels differ. Shown
# pixel for pixel, a pixel differs by more than a trace (3%), and at most 1% of the whole board
# may; resized (to the shown scale or to compare_tile), a pixel differs beyond what smoothing
# explains (12%). A right tile differs in under 1% of its pixels; a wrong picture or the man facing
# the wrong way in far more, and so does a board one pixel off its place (a magnified one, two).
board_matches() {
    local bw bh size model_size fuzz=12% exact=0
    bw=$(at $((W * Tile))) bh=$(at $((H * Tile)))
    size=${bw}x$bh model_size=$((W * Tile))x$((H * Tile))
    [ -n "$compare_tile" ] && size=$((W * compare_tile))x$((H * compare_tile))
    local shown=(convert "${shot}[${bw}x$bh+$((origin_x + $(at $BoardLeft)))+$((origin_y + $(at $BoardTop)))]" +repage)
    local model=(convert "$expected_board")
    [ "$size" = "${bw}x$bh" ] || shown+=(-filter Triangle -resize "$size!")
    [ "$size" = "$model_size" ] || model+=(-filter Triangle -resize "$size!")
    [ "$size" = "${bw}x$bh" ] && [ "$size" = "$model_size" ] && fuzz=3% exact=1
    "${shown[@]}" "$work/board-shown.png"
    "${model[@]}" "$work/board-model.png"
    rm -f "$work/board-diff.png"
    compare -fuzz "$fuzz" "$work/board-shown.png" "$work/board-model.png" -compose src \
        -highlight-color white -lowlight-color black "$work/board-diff.png" 2>/dev/null || true
    [ -f "$work/board-diff.png" ] || return 1
    # Each tile's share of differing pixels, from 0 to 1.
    convert "$work/board-diff.png" -colorspace gray -scale "${W}x${H}!" -depth 16 txt:- |
        awk -v exact="$exact" -F'[:,() ]+' '
            NR > 1 { share = $4 / 65535; sum += share; tiles++; if (share > worst) worst = share }
            END { exit !(tiles > 0 && worst <= 12.5 / 255 && (!exact || sum / tiles <= 0.01)) }'
}

# picture_at X Y NAME: the client area at (X, Y) shows Bmp/NAME at its own size.
picture_at() {
    local ref size n
    ref=$(picture "$3")
    size=$(identify -format '%wx%h' "$ref")
    n=$(compare -metric AE -fuzz 3% "${shot}[${size}+$((origin_x + $1))+$((origin_y + $2))]" "$ref" null: 2>&1 || true)
    [[ $n =~ ^[0-9]+$ ]] && [ "$n" -le 20 ]
}

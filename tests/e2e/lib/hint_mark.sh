# SPDX-License-Identifier: MIT
# The hint's mark on the board: a frame round the box to push next and an arrow the way to push.

readonly HintColour='255,210,0' # the bright line of the hint's mark (HintMark::Colour)

# hint_shares: for each board tile "column row share": how much of the tile shows the mark's
# colour, 0 .. 255.
hint_shares() {
    local mark="rgb($HintColour)"
    convert "${shot}[$((W * Tile))x$((H * Tile))+$((origin_x + BoardLeft))+$((origin_y + BoardTop))]" \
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

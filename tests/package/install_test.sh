#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as a player meets it. apt-get installs it with its dependencies; the files
# are where Debian keeps a game's; `kelmo --version` answers from /usr/games; the level tools
# work there; `kelmo`, started under Xvfb with a fresh home folder, seeds the player's folder and
# opens the game on maze 1; every library, font, sound font and translation it uses comes from a
# package it depends on, so that a fresh system gets them all; `apt-get remove kelmo` leaves no
# file of the package, and the player's folder stays. It installs into this system, so ./test.sh runs it only when asked
# (KELMO_TEST_PACKAGE=1); every package it installed is removed again at the end.
#
#   install_test.sh DEB [FAILURE_DIR]
set -euo pipefail

deb=$(realpath "$1") failure_dir=${2:-}
readonly StartDeadline=60 ExitDeadline=30
readonly Tile=48 SkyBlue='166,202,240'
# What a login shell on Debian finds commands in, /usr/games included.
readonly PlayerPath=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
template=/usr/share/games/kelmo/play

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
work=$(mktemp -d "${TMPDIR:-/tmp}/kelmo-package.XXXXXX")
home=$work/home
xvfb_pid='' tracer_pid='' game_pid='' passed=0 installed_by_test=()

log() { printf '[package %4ds] %s\n' "$SECONDS" "$*"; }
fail() {
    log "FAIL: $*"
    [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" | tail -20
    exit 1
}

finish() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null || true
    [ -n "$tracer_pid" ] && kill -KILL "$tracer_pid" 2>/dev/null && wait "$tracer_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    local left_installed=() package
    for package in "${installed_by_test[@]}"; do
        # Anything left of it (its second status letter is n when nothing is).
        [[ $(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null) == ?[!n]* ]] &&
            left_installed+=("$package")
    done
    if [ "${#left_installed[@]}" -gt 0 ]; then
        log "removing what the test installed: ${left_installed[*]}"
        DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get remove -y -q --purge \
            "${left_installed[@]}" >"$work/cleanup.log" 2>&1 ||
            { cat "$work/cleanup.log"; log "could not remove: ${left_installed[*]}"; }
    fi
    if [ "$passed" -ne 1 ] && [ -n "$failure_dir" ]; then
        rm -rf "$failure_dir" && mkdir -p "$failure_dir"
        cp "$work"/*.log "$work"/*.png "$failure_dir/" 2>/dev/null || true
        log "failure artifacts in $failure_dir"
    fi
    rm -rf "$work"
}
trap finish EXIT

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '/^ii/ { print $2 }' | sort; }

# As a player runs a command: a clean environment, a fresh home folder, /usr/games on the path.
as_player() {
    env -i HOME="$home" PATH="$PlayerPath" LANG=C.UTF-8 ${DISPLAY:+DISPLAY="$DISPLAY"} \
        SDL_AUDIODRIVER=dummy "$@"
}

# ---- the board on screen -------------------------------------------------------------------

# The snow theme the game starts in: the picture of each kind of tile.
declare -A tile_pictures=([floor]=Back.bmp [wall]=mominoki.bmp [box]=yuki.bmp [goal]=Pl.bmp
    [man_left]=ErzaL.bmp [man_up]=ErzaU.bmp [man_right]=ErzaR.bmp [man_down]=ErzaD.bmp)

# shrink IMAGE COLUMNS ROWS [LABEL]: the image shrunk to 8 × 8 pixels a tile, one line a pixel:
# [LABEL] x y red green blue.
shrink() {
    convert "$1" -alpha off -scale "$(($2 * 8))x$(($3 * 8))!" -depth 8 txt:- |
        awk -v label="${4:-}" -F'[:,() ]+' 'NR > 1 { print (label == "" ? "" : label " ") $1, $2, $3, $4, $5 }'
}

# longest_run AXIS: of a line of pixels along AXIS (x or y) as ImageMagick's text, the first
# index and the length of the longest run of pixels above black.
longest_run() {
    awk -v axis="$1" -F'[:,() ]+' 'NR > 1 { i = (axis == "x" ? $1 : $2)
                                            if ($3 > 0) { if (!n) s = i; n++ } else n = 0
                                            if (n > best) { best = n; start = s } }
                                   END { print start + 0, best + 0 }'
}

# board_shows_maze_1: the board shows maze 1 of the play folder in the start theme, tile by
# tile, at whatever size the window magnifies it to. The board is the largest block of pixels
# other than the window's sky blue left of the side panel; each of its tiles, shrunk, must be
# nearer to the picture its cell calls for than to any other picture of the theme.
board_shows_maze_1() {
    local X Y WIDTH HEIGHT
    eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print "X=" $NF }
        /Absolute upper-left Y/ { print "Y=" $NF }
        /^ *Width:/ { print "WIDTH=" $NF } /^ *Height:/ { print "HEIGHT=" $NF }')"
    import -window root "$work/screen.png"
    # The side panel takes the right 157 of the client area's 1280 pixels.
    local area_width=$((WIDTH * (1280 - 157) / 1280))
    convert "$work/screen.png" -crop "${area_width}x$HEIGHT+$X+$Y" +repage -alpha off "$work/area.png"
    convert "$work/area.png" \( +clone -fill "rgb($SkyBlue)" -colorize 100 \) -compose difference \
        -composite -colorspace gray -threshold 6% "$work/drawn.png"
    local top rows left columns
    read -r top rows < <(convert "$work/drawn.png" -scale "1x$HEIGHT!" -depth 8 txt:- | longest_run y)
    read -r left columns < <(convert "$work/drawn.png" -crop "${area_width}x$rows+0+$top" +repage \
        -scale "${area_width}x1!" -depth 8 txt:- | longest_run x)
    convert "$work/area.png" -crop "${columns}x$rows+$left+$top" +repage "$work/board.png"

    mapfile -t lines < <(tr -d '\r' <"$template/data/M1.mzf")
    local W=${lines[3]} H=${lines[4]}
    local cells="${lines[*]:5:$((W * H))}"
    # Square tiles, the maze's width and height in them.
    [ $((columns * H - rows * W)) -le $((2 * W * H)) ] && [ $((rows * W - columns * H)) -le $((2 * W * H)) ] ||
        { log "the board is ${columns}x$rows pixels, not ${W}x$H square tiles"; return 1; }

    : >"$work/pictures.txt"
    local kind picture
    for kind in "${!tile_pictures[@]}"; do
        picture=$(find "$template/Bmp" -maxdepth 1 -iname "${tile_pictures[$kind]}" -print -quit)
        [ -n "$picture" ] || { log "no picture ${tile_pictures[$kind]}"; return 1; }
        shrink "$picture" 1 1 "$kind" >>"$work/pictures.txt"
    done
    # Floor no box could be pushed from onto a storage place is drawn at three quarters of its
    # brightness; the cells outside the walls show the window's sky blue.
    picture=$(find "$template/Bmp" -maxdepth 1 -iname "${tile_pictures[floor]}" -print -quit)
    convert "$picture" -evaluate multiply 0.75 "$work/dead-floor.png"
    shrink "$work/dead-floor.png" 1 1 floor_dead >>"$work/pictures.txt"
    convert -size 8x8 "xc:rgb($SkyBlue)" "$work/sky.png"
    shrink "$work/sky.png" 1 1 sky >>"$work/pictures.txt"
    shrink "$work/board.png" "$W" "$H" >"$work/board.txt"
    log "the board is ${columns}x$rows pixels at ($((X + left)), $((Y + top))), maze 1 is ${W}x$H tiles"

    # Cells are listed column by column: 0 floor, 1 wall, 2 box, 3 man, 6 storage place,
    # 8 box on a storage place, 9 man on a storage place.
    awk -v W="$W" -v H="$H" -v cells="$cells" '
        FILENAME ~ /pictures/ { kind[$1] = 1; p[$1, $2, $3] = $4 " " $5 " " $6; next }
        { b[$1, $2] = $3 " " $4 " " $5 }
        END {
            split(cells, code, " ")
            split("0 floor|sky,1 wall,2 box,3 man,6 goal,8 box,9 man", table, ",")
            for (t in table) { split(table[t], row, " "); allowed[row[1]] = row[2] }
            bad = 0
            for (cx = 0; cx < W; cx++) for (cy = 0; cy < H; cy++) {
                c = code[cx * H + cy + 1]; nearest = ""; least = -1
                for (k in kind) {
                    d = 0
                    for (x = 0; x < 8; x++) for (y = 0; y < 8; y++) {
                        split(b[cx * 8 + x, cy * 8 + y], s, " "); split(p[k, x, y], q, " ")
                        d += (s[1] - q[1]) ^ 2 + (s[2] - q[2]) ^ 2 + (s[3] - q[3]) ^ 2
                    }
                    if (least < 0 || d < least) { least = d; nearest = k }
                }
                sub(/_.*/, "", nearest)
                if (("|" allowed[c] "|") !~ ("\\|" nearest "\\|")) {
                    printf "  cell (%d, %d), code %s, looks like %s\n", cx + 1, cy + 1, c, nearest; bad++
                }
            }
            exit bad > 0
        }' "$work/pictures.txt" "$work/board.txt"
}

# ---- 1. install ----------------------------------------------------------------------------

version=$(dpkg-deb -f "$deb" Version)
! installed kelmo || fail "kelmo is installed already; this test installs and removes it itself"
installed_packages >"$work/before.txt"
log "installing $(basename "$deb") with apt-get"
status=0
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q "$deb" >"$work/install.log" 2>&1 ||
    status=$?
installed_packages >"$work/after.txt"
mapfile -t installed_by_test < <(comm -13 "$work/before.txt" "$work/after.txt")
[ "$status" -eq 0 ] || { cat "$work/install.log"; fail "apt-get install failed"; }
installed kelmo || fail "apt-get did not install kelmo"
log "installed: ${installed_by_test[*]}"
dpkg -L kelmo >"$work/files.txt"

# ---- 2. where the files are ----------------------------------------------------------------

expected_files=(
    /usr/games/kelmo /usr/games/kelmo-game /usr/games/kelmo-levels /usr/games/kelmo-solve
    /usr/games/kelmo-generate
    /usr/share/games/kelmo/play/data/S.txt /usr/share/games/kelmo/play/data/M1.mzf
    /usr/share/applications/io.github.kelmo.Kelmo.desktop
    /usr/share/metainfo/io.github.kelmo.Kelmo.metainfo.xml
    /usr/share/icons/hicolor/48x48/apps/kelmo.png
    /usr/share/man/man6/kelmo.6.gz /usr/share/man/man6/kelmo-levels.6.gz
    /usr/share/doc/kelmo/copyright /usr/share/doc/kelmo/changelog.gz
)
for file in "${expected_files[@]}"; do
    grep -qxF "$file" "$work/files.txt" && [ -e "$file" ] || fail "the package does not install $file"
done
for program in kelmo kelmo-game kelmo-levels kelmo-solve kelmo-generate; do
    [ "$(as_player sh -c "command -v $program")" = "/usr/games/$program" ] ||
        fail "$program is not found in /usr/games on a player's path"
    [ -n "$(as_player man -w "$program" 2>/dev/null)" ] || fail "$program has no manual page"
done
grep -qx 'Exec=kelmo' /usr/share/applications/io.github.kelmo.Kelmo.desktop ||
    fail "the menu entry does not start kelmo"
log "files in /usr/games, /usr/share/games/kelmo and /usr/share; every program has its page"

# ---- 3. the commands -----------------------------------------------------------------------

answer=$(as_player kelmo --version) || fail "kelmo --version failed"
[ "$answer" = "kelmo $version" ] || fail "kelmo --version said '$answer', expected 'kelmo $version'"
log "kelmo --version: $answer"

as_player kelmo-levels export 1 --folder "$template" >"$work/maze1.txt" ||
    fail "kelmo-levels export failed"
grep -q '@' "$work/maze1.txt" || fail "kelmo-levels export printed no maze: $(cat "$work/maze1.txt")"
as_player kelmo-generate --boxes 2 --seed 7 --width 8 --height 7 >"$work/generated.txt" ||
    fail "kelmo-generate failed"
(cd "$work" && as_player kelmo-solve generated.txt --seconds 20) >"$work/solved.txt" ||
    fail "kelmo-solve failed: $(cat "$work/solved.txt")"
grep -qE '^  [lurdLURD]+$' "$work/solved.txt" || fail "kelmo-solve printed no solution"
log "kelmo-levels exports maze 1, kelmo-solve solves a level of kelmo-generate"

# ---- 4. the game from a fresh home folder --------------------------------------------------

mkdir -p "$home"
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# strace notes every file the game opens, for the check of its dependencies below.
(cd / && as_player strace -f -qq -e trace=openat -o "$work/opened.txt" kelmo) >"$work/game.log" 2>&1 &
tracer_pid=$!
window=''
deadline=$(($(date +%s) + StartDeadline))
until window=$(xdotool search --onlyvisible --name '^Kelmo for Zelvo2005' 2>/dev/null | head -n1) &&
    [ -n "$window" ]; do
    kill -0 "$tracer_pid" 2>/dev/null || fail "the game ended without opening its window"
    [ "$(date +%s)" -lt "$deadline" ] || fail "no game window within $StartDeadline s"
    sleep 0.2
done
game_pid=$(xdotool getwindowpid "$window")
# The desktop tells the game's window by its class, which the menu entry names.
class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/io.github.kelmo.Kelmo.desktop)
xprop -id "$window" WM_CLASS | grep -qF "\"$class\"" ||
    fail "the window's class is $(xprop -id "$window" WM_CLASS), the menu entry names '$class'"
log "the game window is open, of the class the menu entry names ($class)"

# A new player's first start shows how to play over the board, and any key closes it. Shift,
# which moves nothing, closes it whenever it shows: a click would walk the man where it falls
# while the panel is not up yet.
close_how_to_play() {
    timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key shift
}

folder=$home/.local/share/kelmo
(cd "$template" && find . -type f) >"$work/template.txt"
while read -r file; do
    [ -f "$folder/$file" ] || fail "the player's folder lacks $file of the template"
done <"$work/template.txt"
log "the player's folder $folder holds the $(wc -l <"$work/template.txt") files of the template"

# The board appears at the first tick of the game's clock.
deadline=$(($(date +%s) + StartDeadline))
close_how_to_play
until board_shows_maze_1 >"$work/board.log"; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before it showed its board"
    [ "$(date +%s)" -lt "$deadline" ] || { cat "$work/board.log"; fail "the board does not show maze 1"; }
    close_how_to_play
    sleep 1
done
cat "$work/board.log"
! xdotool search --onlyvisible --name '^Kelmo$' >/dev/null 2>&1 || fail "the game shows an error box"
log "the board shows maze 1"

# The sound font loads beside the window, from the start.
deadline=$(($(date +%s) + StartDeadline))
until grep -q 'TimGM6mb\.sf2' "$work/opened.txt"; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "the game did not open the sound font"
    sleep 0.5
done
kill -TERM "$game_pid"
wait "$tracer_pid" 2>/dev/null || true
game_pid='' tracer_pid=''

# ---- 5. dependencies -----------------------------------------------------------------------

# What a fresh system gets with kelmo: what it depends on, recursively, and what it recommends
# (apt-get installs that too), besides the essential packages every Debian system has.
{
    apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
        --no-replaces --no-enhances kelmo | grep -v '^ '
    dpkg-deb -f "$deb" Recommends | tr ',|' '\n\n' | awk '{ print $1 }'
    dpkg-query -W -f='${Package} ${Essential}\n' | awk '$2 == "yes" { print $1 }'
} | sed 's/:.*//' | sort -u >"$work/provided.txt"

# What the programs use: the shared libraries each loads, and the files the game opened for its
# window, its captions and its music (scanning folders opens more, which nothing needs).
for program in kelmo-game kelmo-levels kelmo-solve kelmo-generate; do
    ldd "/usr/games/$program" | awk '$2 == "=>" && $3 ~ /^\// { print $3 } $1 ~ /^\// { print $1 }'
done >"$work/used.txt"
grep -v ' = -1 ' "$work/opened.txt" | grep -oE '"[^"]*(/platforms/libqxcb\.so|\.ttf|\.otf|\.ttc|\.sf2|\.qm)"' |
    tr -d '"' >>"$work/used.txt"
grep -q '/libqxcb\.so$' "$work/used.txt" || fail "the game did not open Qt's X11 platform plugin"
mapfile -t used < <(xargs realpath <"$work/used.txt" | sort -u)
# Merged /usr: a library in /usr/lib may be listed by its package under /lib.
dpkg-query -S "${used[@]}" "${used[@]#/usr}" 2>/dev/null >"$work/owners.txt" || true
unprovided=()
for file in "${used[@]}"; do
    owner=$(awk -v a="$file" -v b="${file#/usr}" -F': ' '$2 == a || $2 == b { print $1; exit }' "$work/owners.txt")
    [ -n "$owner" ] || fail "$file, which the game uses, belongs to no package"
    grep -qxF "${owner%%:*}" "$work/provided.txt" || unprovided+=("$file (${owner%%:*})")
done
[ "${#unprovided[@]}" -eq 0 ] ||
    fail "the game uses files of packages kelmo does not depend on: ${unprovided[*]}"
log "the ${#used[@]} libraries, fonts, translations and the sound font it uses come from its $(wc -l <"$work/provided.txt") dependencies"

# ---- 6. remove -----------------------------------------------------------------------------

DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get remove -y -q kelmo >"$work/remove.log" 2>&1 ||
    { cat "$work/remove.log"; fail "apt-get remove failed"; }
! installed kelmo || fail "kelmo is still installed"
left=()
while read -r path; do
    # The folders the package shares with others stay; its files and its own folders go.
    if [ -L "$path" ] || [ -f "$path" ]; then left+=("$path"); fi
    case $path in /usr/share/games/kelmo* | /usr/share/doc/kelmo*) [ -e "$path" ] && left+=("$path") ;; esac
done <"$work/files.txt"
[ "${#left[@]}" -eq 0 ] || fail "apt-get remove left ${#left[@]} paths of the package: ${left[*]:0:5}"
[ -f "$folder/data/S.txt" ] && [ -f "$folder/data/M1.mzf" ] || fail "the player's folder went with the package"
log "apt-get remove kelmo left none of its $(wc -l <"$work/files.txt") paths; the player's folder stays"

passed=1
log "PASS"

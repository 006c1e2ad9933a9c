#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Regenerates docs/screenshot.png (Japanese) or docs/screenshot-en.png (English), the README's
# pictures of the game: the built game under its own Xvfb on a 1366 × 768 laptop screen in a fresh
# copy of the play folder, with the player's default options (the board filling the window) as a
# returning player has them (how to play seen), photographed once the first tick has drawn maze 1;
# then docs/chooser.png, the maze chooser that F3 opens, once its thumbnails are drawn.
#
#   scripts/screenshot.sh [BUILD_DIR [ja|en]]   (default: build-release, as ./run.sh builds it; ja)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
lang=${2:-ja}
case "$lang" in
ja) out=docs/screenshot.png ;;
en) out=docs/screenshot-en.png ;;
*) echo "screenshot: the language is ja or en" >&2; exit 1 ;;
esac
[ -x "$build/kelmo" ] && [ -f "$build/play/data/S.txt" ] ||
    { echo "screenshot: build the game and its content first (./run.sh or cmake --build $build)" >&2; exit 1; }

game=$(realpath "$build/kelmo")
work=$(mktemp -d "${TMPDIR:-/tmp}/kelmo-shot.XXXXXX")
xvfb_pid='' game_pid=''
finish() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# until SECONDS COMMAND...: runs COMMAND until it succeeds, or gives up after SECONDS.
until_within() {
    local deadline=$(($(date +%s) + $1))
    shift
    until "$@"; do
        [ "$(date +%s)" -lt "$deadline" ] || { echo "screenshot: gave up waiting for: $*" >&2; exit 1; }
        sleep 0.2
    done
}

cp -R "$build/play/." "$work/play/"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
until_within 10 test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
mkdir -p "$work/config/kelmo"
printf '[help]\nhowToPlaySeen=true\n' >"$work/config/kelmo/kelmo.conf"
(cd "$work/play" && XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
    exec "$game" --lang "$lang") >/dev/null 2>&1 &
game_pid=$!

window_shown() { win=$(xdotool search --onlyvisible --name '^Kelmo for' 2>/dev/null | head -n1) && [ -n "$win" ]; }
until_within 60 window_shown
eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"

# The first tick has drawn the board when the middle of the board area (left of the side panel) is
# no longer the plain sky-blue background.
board_drawn() {
    import -window root "$work/screen.png"
    local spread
    spread=$(convert "$work/screen.png[48x48+$((X + (WIDTH - 160) / 2 - 24))+$((Y + HEIGHT / 2 - 24))]" -format '%[fx:standard_deviation]' info:)
    [ "$spread" != 0 ]
}
until_within 60 board_drawn

mkdir -p docs
convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -resize 50% -strip \
    -define png:exclude-chunks=date,time "$out"
echo "screenshot: wrote $out ($(identify -format '%wx%h' "$out"))"
# The chooser's picture is of the Japanese game only.
[ "$lang" = ja ] || exit 0

# The chooser: F3 over the game; its thumbnails are drawn when the first card is no longer plain.
xdotool windowfocus --sync "$win" key F3
chooser_shown() { chooser=$(xdotool search --onlyvisible --name '^迷路一覧$' 2>/dev/null | head -n1) && [ -n "$chooser" ]; }
until_within 30 chooser_shown
eval "$(xdotool getwindowgeometry --shell "$chooser" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
thumbnails_drawn() {
    import -window root "$work/screen.png"
    local spread
    spread=$(convert "$work/screen.png[100x80+$((X + 40))+$((Y + 30))]" -format '%[fx:standard_deviation]' info:)
    awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }'
}
until_within 30 thumbnails_drawn
sleep 1
import -window root "$work/screen.png"
out=docs/chooser.png
convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -resize 75% -strip \
    -define png:exclude-chunks=date,time "$out"
echo "screenshot: wrote $out ($(identify -format '%wx%h' "$out"))"

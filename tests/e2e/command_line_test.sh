#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game's command line as a player meets it. An unknown option or a stray argument prints the
# usage on standard error and ends with status 2. Started in a folder that holds none of data/,
# Bmp/ and 音源/, the game says so once, on standard error and in one error box in a real X
# server, ends with status 1 when the box is closed, and never opens its window.
#
#   command_line_test.sh GAME [FAILURE_DIR]
set -euo pipefail

game=$(realpath "$1") failure_dir=${2:-}
readonly StartDeadline=120 ExitDeadline=60

work=$(mktemp -d "${TMPDIR:-/tmp}/kelmo-cli.XXXXXX")
xvfb_pid='' game_pid='' passed=0
finish() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    if [ "$passed" -ne 1 ] && [ -n "$failure_dir" ]; then
        rm -rf "$failure_dir" && mkdir -p "$failure_dir"
        cp "$work"/*.log "$work"/*.png "$failure_dir/" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# 1. Options the game does not know.
for argument in --bogus -x play; do
    status=0
    # A game that starts instead of refusing is stopped after a while.
    timeout 60 "$game" "$argument" >"$work/out.log" 2>"$work/err.log" </dev/null || status=$?
    [ "$status" -eq 2 ] || fail "kelmo $argument ended with status $status, expected 2"
    [ ! -s "$work/out.log" ] || fail "kelmo $argument wrote to standard output"
    grep -q -- "unknown option $argument" "$work/err.log" || fail "kelmo $argument did not name it"
    grep -q '^使い方: kelmo' "$work/err.log" || fail "kelmo $argument printed no usage"
done
"$game" --version | grep -q '^kelmo [0-9]' || fail "kelmo --version did not answer"
echo "unknown options: usage and status 2"

# 2. Started outside a play folder.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(cat "$work/display")"
unset XAUTHORITY WAYLAND_DISPLAY

outside=$work/not-a-play-folder
mkdir -p "$outside/docs"
(cd "$outside" && QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy exec "$game") >"$work/game.log" 2>"$work/game-err.log" &
game_pid=$!

box=''
deadline=$(($(date +%s) + StartDeadline))
until box=$(xdotool search --onlyvisible --name '^Kelmo$' 2>/dev/null | head -n1) && [ -n "$box" ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended without an error box"
    [ "$(date +%s)" -lt "$deadline" ] || fail "no error box within $StartDeadline s"
    sleep 0.2
done
import -window root "$work/box.png"
[ "$(xdotool search --onlyvisible --class '^kelmo$' 2>/dev/null | wc -l)" -eq 1 ] ||
    fail "more than the one error box is open"
! xdotool search --name '^Kelmo for Zelvo2005' >/dev/null 2>&1 || fail "the game window opened"

timeout 10 xdotool windowfocus --sync "$box" || fail "cannot focus the error box"
xdotool key Return
deadline=$(($(date +%s) + ExitDeadline))
while kill -0 "$game_pid" 2>/dev/null; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "the game did not end after the box was closed"
    sleep 0.1
done
status=0
wait "$game_pid" || status=$?
game_pid=''
[ "$status" -eq 1 ] || fail "the game ended with status $status, expected 1"
grep -v '^QStandardPaths\|^qt\.' "$work/game-err.log" >"$work/said.log" || true
[ "$(wc -l <"$work/said.log")" -eq 1 ] || fail "standard error holds $(wc -l <"$work/said.log") lines, expected 1"
grep -qF "$outside" "$work/said.log" || fail "the message does not name the folder"
grep -q 'kelmo-launcher' "$work/said.log" || fail "the message does not suggest kelmo-launcher"
echo "outside a play folder: $(cat "$work/said.log")"

passed=1
echo PASS

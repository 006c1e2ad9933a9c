# SPDX-License-Identifier: MIT
# The life of one section of the real-window test: its arguments, a temporary folder of its own,
# its log, how it fails, what it leaves behind when it fails, and the one way it waits.
#
#   SECTION.sh GAME PLAY_TEMPLATE SOLVER [FAILURE_DIR]
#
# On failure the last screenshot, the play folder and the logs (the game's output among them) go
# to FAILURE_DIR.

[ $# -ge 3 ] || { echo "usage: $(basename "$0") GAME PLAY_TEMPLATE SOLVER [FAILURE_DIR]" >&2; exit 2; }
game=$(realpath "$1") template=$(realpath "$2") solver=$(realpath "$3") failure_dir=${4:-}
section=$(basename "$0" .sh)

# Deadlines in seconds. The sanitizer build starts and draws several times slower than release,
# so the bounds are wide; a passing run never waits for them.
readonly StartDeadline=120 StepDeadline=40 ExitDeadline=60

# Everything the section writes lies in its own folder, so that sections run side by side.
work=$(mktemp -d "${TMPDIR:-/tmp}/kelmo-$section.XXXXXX")
play=$work/play
shot=$work/shot.miff
passed=0

log() { printf '[%s %4ds] %s\n' "$section" "$SECONDS" "$*"; }

finish() {
    stop_game
    stop_screen
    if [ "$passed" -ne 1 ] && [ -n "$failure_dir" ]; then
        rm -rf "$failure_dir" && mkdir -p "$failure_dir"
        [ -f "$shot" ] && convert "$shot" "$failure_dir/last-screen.png"
        cp -R "$play" "$failure_dir/play" 2>/dev/null || true
        cp "$work"/*.log "$failure_dir/" 2>/dev/null || true
        echo "$section: failure artifacts in $failure_dir" >&2
    fi
    rm -rf "$work"
}
trap finish EXIT

fail() {
    log "FAIL${screen_size:+ on $screen_size}: $*"
    [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" | tail -20
    # What the screen held when the check failed: the window manager's life and the top windows.
    if [ -n "${wm_pid:-}" ]; then
        if kill -0 "$wm_pid" 2>/dev/null; then log "openbox still runs"; else log "openbox has ended"; fi
    fi
    xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]* .*\)$/  window: \1/p' | head -20
    exit 1
}

passes() {
    passed=1
    log PASS
}

game_alive() { [ -z "$game_pid" ] || kill -0 "$game_pid" 2>/dev/null; }

shoot() { import -window root "$shot"; }

# wait_for DEADLINE DESCRIPTION COMMAND...: takes a screenshot and runs COMMAND until it
# succeeds, or fails the section when DEADLINE seconds pass or the game dies.
wait_for() {
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    while :; do
        game_alive || fail "the game ended while waiting for: $what"
        shoot
        "$@" && return 0
        [ "$SECONDS" -lt "$deadline" ] || fail "not within the deadline: $what"
        sleep 0.1
    done
}

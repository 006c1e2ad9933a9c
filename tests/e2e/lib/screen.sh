# SPDX-License-Identifier: MIT
# The screen a section plays on: an X server of its own (Xvfb), optionally with a window manager.

xvfb_pid='' wm_pid='' screen_size='' screen_w=0 screen_h=0

# start_screen SIZE [openbox]: a fresh screen of SIZE (WxH) in place of any earlier one, with
# openbox managing it when asked. Xvfb itself picks a display number that no other server holds
# (it takes the number's lock file) and reports it through -displayfd, so sections started side
# by side never share a display.
start_screen() {
    stop_game
    stop_screen
    screen_size=$1 screen_w=${1%x*} screen_h=${1#*x}
    log "screen $1${2:+ under $2}"
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local deadline=$((SECONDS + 10))
    until [ -s "$work/display" ]; do
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb gave no display number"
        sleep 0.1
    done
    export DISPLAY=":$(cat "$work/display")"
    unset XAUTHORITY WAYLAND_DISPLAY
    log "display $DISPLAY"
    if [ "${2:-}" = openbox ]; then
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
        wm_pid=$!
        wait_for "$StartDeadline" "openbox manages the screen" wm_running
    fi
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

stop_screen() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    wm_pid='' xvfb_pid=''
}

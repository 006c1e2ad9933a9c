# SPDX-License-Identifier: MIT
# The game as a player starts it: a fresh play folder, the player's options, the built game in
# it, its window found, its input focus, its end.

game_pid='' maze_count=0

# fresh_play_folder: the play folder copied afresh from the template, its settings back at maze 1
# as a new player's are; sets maze_count. A section changes the copy before the game starts.
fresh_play_folder() {
    log "play folder: fresh copy of $template"
    rm -rf "$play" && mkdir -p "$play"
    cp -R "$template/." "$play/"
    [ -f "$play/data/M1.mzf" ] && [ -f "$play/data/M2.mzf" ] && [ -f "$play/data/S.txt" ] ||
        fail "the play folder template lacks data/M1.mzf, data/M2.mzf or data/S.txt"
    maze_count=$(head -n1 "$play/data/S.txt" | tr -d '\r')
    printf '%s\r\n%s\r\n' "$maze_count" 1 >"$play/data/S.txt"
}

# player_options GROUP.KEY=VALUE...: the options of a new player, for the next start of the game,
# in a config folder of the section's own; options of one group are given one after another.
player_options() {
    local option group last=''
    rm -rf "$work/config" && mkdir -p "$work/config/kelmo"
    for option; do
        group=${option%%.*}
        [ "$group" = "$last" ] || printf '[%s]\n' "$group"
        printf '%s\n' "${option#*.}"
        last=$group
    done >"$work/config/kelmo/kelmo.conf"
}

# start_game [NAME=VALUE...] [-- ARGUMENT...]: the game started in the play folder with the
# player's options, the environment NAME=VALUE and the command line ARGUMENTs; waits for its
# window and for the sky-blue client area below its menu bar.
start_game() {
    local environment=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        environment+=("$1")
        shift
    done
    [ $# -eq 0 ] || shift
    log "starting the game${environment[*]:+ with ${environment[*]}}${*:+, arguments: $*}"
    (cd "$play" && exec env XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
        "${environment[@]}" "$game" "$@") >"$work/game.log" 2>&1 &
    game_pid=$!
    shown_scale=1 theme=4
    wait_for "$StartDeadline" "the game window" has_window
    wait_for "$StartDeadline" "the sky-blue client area" find_client_origin
    log "window $win, client area at ($origin_x, $origin_y)"
}

has_window() {
    win=$(xdotool search --onlyvisible --name '^Kelmo for Zelvo2005' 2>/dev/null | head -n1)
    [ -n "$win" ]
}

# The keys go to whichever window has the input focus; with no window manager, give it to the
# game ourselves. Under a window manager, ask the manager to activate the window.
focus_game() { timeout 10 xdotool windowfocus --sync "$win" || fail "cannot focus the game window"; }
activate_game() { timeout 10 xdotool windowactivate --sync "$win" || fail "cannot activate the game window"; }

stop_game() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
    game_pid=''
}

# quit_with_button: a press on "終了" where the side panel shows it ends the game, without error.
quit_with_button() {
    click_client "$QuitX" "$QuitY"
    local deadline=$((SECONDS + ExitDeadline)) status=0
    while kill -0 "$game_pid" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the game did not end after 終了"
        sleep 0.1
    done
    wait "$game_pid" || status=$?
    game_pid=''
    [ "$status" -eq 0 ] || fail "the game ended with status $status"
}

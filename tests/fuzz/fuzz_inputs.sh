# SPDX-License-Identifier: MIT
# Sourced: reads what a fuzz target's runs read besides its corpus from <target>.inputs beside it
# (written by CMake): sets `target_options` (its -dict=... and -max_len=..., where it has them) and
# `seeds` (the folders that exist).
fuzz_inputs() {
    local target=$1 line number=0
    target_options=() seeds=()
    while IFS= read -r line; do
        number=$((number + 1))
        if ((number == 1)); then
            [ "$line" != - ] && target_options+=(-dict="$line")
        elif ((number == 2)); then
            [ "$line" != - ] && target_options+=(-max_len="$line")
        elif [ -d "$line" ]; then
            seeds+=("$line")
        fi
    done <"$target.inputs"
}

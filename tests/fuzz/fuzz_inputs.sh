# SPDX-License-Identifier: MIT
# Sourced: reads what a fuzz target's runs read besides its corpus from <target>.inputs beside it
# (written by CMake): sets `dictionary_option` (empty or -dict=...) and `seeds` (the folders that
# exist).
fuzz_inputs() {
    local target=$1 line first=1
    dictionary_option=() seeds=()
    while IFS= read -r line; do
        if ((first)); then
            first=0
            [ "$line" != - ] && dictionary_option=(-dict="$line")
        elif [ -d "$line" ]; then
            seeds+=("$line")
        fi
    done <"$target.inputs"
}

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one fuzz target for a few seconds over its seeds, as a test: new inputs go to a folder that
# is removed afterwards, so the seeds stay as committed. A finding fails the test and is kept in
# the build folder's fuzz-findings/ under the target's name.
# Usage: run_briefly.sh <target> <seconds>
set -uo pipefail
target=$1 seconds=$2
. "$(dirname "$0")/fuzz_inputs.sh"
fuzz_inputs "$target"
# New inputs, the files the target writes for its reader (in memory where the system offers it:
# the writer's sync to disk would otherwise be most of each run), and the target's output.
work=$(mktemp -d) scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d) log=$(mktemp)
trap 'rm -rf "$work" "$scratch" "$log"' EXIT
findings="$(dirname "$target")/fuzz-findings"
mkdir -p "$findings"
options=("${target_options[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=128
         -print_final_stats=1 -artifact_prefix="$findings/$(basename "$target")-")
TMPDIR="$scratch" "$target" "${options[@]}" "$work" "${seeds[@]}" >"$log" 2>&1
status=$?
if [ "$status" -eq 0 ]; then
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)" "$log"
else
  tail -n 60 "$log"
fi
exit "$status"

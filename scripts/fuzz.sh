#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes every reader of outside input at length: builds the targets (build-fuzz, clang), runs each
# for the given seconds with the given number of parallel jobs, keeps the inputs it finds in a
# corpus outside the repository, and prints each target's runs, coverage and findings.
#
#   scripts/fuzz.sh [seconds per target, default 600] [jobs, default 1] [target ...]
#
# With target names (number_text, level_text, ...) only those run, in that order.
#
# KELMO_FUZZ_RUNS, when set, ends each target after that many runs (or the seconds, whichever comes
# first). KELMO_FUZZ_CORPUS names the corpus folder (default ~/.cache/kelmo-fuzz); findings are
# written to its findings/ folder. A finding, once mended, goes to tests/fuzz/findings/<target>/,
# where every ./test.sh run replays it.
set -euo pipefail
seconds=${1:-600} jobs=${2:-1}
cd "$(dirname "$0")/.."
./scripts/ensure-packages.sh
build=$(./scripts/fuzz-build.sh)
. tests/fuzz/fuzz_inputs.sh
corpus=${KELMO_FUZZ_CORPUS:-$HOME/.cache/kelmo-fuzz}
mkdir -p "$corpus/findings"
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
printf '%-12s %14s %8s %8s %s\n' target runs cov ft findings
targets=("$build"/tests/fuzz/fuzz_*.inputs)
targets=("${targets[@]%.inputs}")
(($# > 2)) && targets=("${@:3}") && targets=("${targets[@]/#/$build/tests/fuzz/fuzz_}")
for target in "${targets[@]}"; do
    name=${target##*/fuzz_}
    if [ ! -x "$target" ] || [ ! -f "$target.inputs" ]; then
        echo "no fuzz target named $name" >&2
        status=1
        continue
    fi
    mkdir -p "$corpus/$name"
    fuzz_inputs "$target"
    options=("${target_options[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=128
             -print_final_stats=1 -artifact_prefix="$corpus/findings/$name-")
    [ -n "${KELMO_FUZZ_RUNS:-}" ] && options+=(-runs="$KELMO_FUZZ_RUNS")
    ((jobs > 1)) && options+=(-fork="$jobs" -ignore_crashes=1)
    log="$scratch/$name.log"
    touch "$scratch/$name.start" # findings of earlier runs stay in the folder; only new ones count
    TMPDIR="$scratch" "$target" "${options[@]}" "$corpus/$name" "${seeds[@]}" >"$log" 2>&1 || status=1
    # Plain runs end with their statistics; forked runs with a status line of the whole.
    runs=$(grep -oP '^stat::number_of_executed_units: *\K[0-9]+' "$log" | tail -1 || true)
    [ -n "$runs" ] || runs=$(grep -oP '^#\K[0-9]+(?=:? )' "$log" | tail -1 || true)
    cov=$(grep -oP 'cov: \K[0-9]+' "$log" | tail -1 || true)
    ft=$(grep -oP 'ft: \K[0-9]+' "$log" | tail -1 || true)
    new=(find "$corpus/findings" -name "$name-*" -newer "$scratch/$name.start")
    found=$("${new[@]}" | wc -l)
    printf '%-12s %14s %8s %8s %s\n' "$name" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$found"
    if ((found)); then "${new[@]}" -printf '    %p\n'; status=1; fi
done
exit "$status"

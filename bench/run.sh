#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks in a Release tree (build-bench) and runs them all on the offscreen
# platform with the dummy audio driver. Every figure is printed as a median with its floor, the
# ratio and its target, under the command that produced it; the tables are also collected in
# build-bench/bench-results.md.
#
#   bench/run.sh [--solver] [repetitions]   (default 10; the start-up benchmark runs 15 times each)
#
# The default run guards the targets (the moves, the sounds, start-up, the hint) and finishes in
# about ten minutes here; --solver adds the solver's long tables (the fewest-steps search on every
# shipped maze, the two solvers on 50 generated levels and the two-stage solver on 40
# farthest-position levels, up to 10 s a level: most of an hour).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/ensure-packages.sh

solver_tables=0
if [ "${1:-}" = --solver ]; then
  solver_tables=1
  shift
fi
repetitions="${1:-10}"
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELMO_TESTS=OFF -DKELMO_BENCH=ON >/dev/null
cmake --build "$build" -j "${KELMO_BENCH_JOBS:-2}" --target kelmo-benchmarks
cmake --build "$build" -j "${KELMO_BENCH_JOBS:-2}" --target content_mazes ||
  echo "The shipped mazes did not build: the benchmarks use their own mazes, the solver none." >&2

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
results="$build/bench-results.md"
log="$(mktemp)"
trap 'rm -f "$log" "$log.trace"' EXIT
: >"$results"

# Runs a benchmark program; its table (from the line naming its command) goes to the results.
failed=0
run() {
  echo "\$ $*"
  # Restarting a tune many times over fills FluidSynth's event queue; its warnings are noise here.
  "$@" 2> >(grep -v 'Ringbuffer full' >&2) | tee "$log" || failed=1
  sed -n '/^`/,$p' "$log" >>"$results"
  echo >>"$results"
}

echo "## Audio output buffer"
frames="$(sed -n 's/.*constexpr int BufferFrames = \([0-9]*\);.*/\1/p' src/platform/media_player.cpp)"
rate="$(sed -n 's/.*constexpr int SampleRate = \([0-9]*\);.*/\1/p' src/platform/media_player.cpp)"
buffer_line="$(awk -v f="$frames" -v r="$rate" 'BEGIN {
  printf "| audio output buffer (`Mix_OpenAudio` in src/platform/media_player.cpp) | %d frames at %.1f kHz = %.1f ms | — | — | ≤ 1024 frames at 44.1 kHz | %s |",
    f, r / 1000, 1000 * f / r, (f <= 1024 && r == 44100) ? "yes" : "**no**" }')"
printf '`grep BufferFrames src/platform/media_player.cpp`\n\n| figure | median | floor | ratio | target | met |\n|---|---:|---:|---:|---|---|\n%s\n\n' \
  "$buffer_line" | tee -a "$results"

echo "## The game's handlers"
run "$build/bench/kelmo-bench" --benchmark_repetitions="$repetitions" \
  --benchmark_report_aggregates_only=true

# A second, independent check that a play touches no file: every open by any thread between the
# markers that bracket each play loop.
if command -v strace >/dev/null; then
  echo "## File opens during plays (strace)"
  strace -f -qq -e trace=open,openat,access -o "$log.trace" \
    "$build/bench/kelmo-bench" --benchmark_filter='BM_Song' --benchmark_min_time=0.05 >/dev/null || true
  opens="$(awk '/kelmo-bench-marker\/plays-begin/ { inside = 1; next }
                /kelmo-bench-marker\/plays-end/ { inside = 0; next }
                inside && /open(at)?\(/ { n++ } END { print n + 0 }' "$log.trace")"
  loops="$(grep -c 'kelmo-bench-marker/plays-begin' "$log.trace" || true)"
  ((opens == 0)) || failed=1
  line="| files opened by any thread during the $loops play loops | $opens | — | — | 0 | $([ "$opens" = 0 ] && echo yes || echo '**no**') |"
  printf '`strace -f -e trace=open,openat,access %s --benchmark_filter=BM_Song`\n\n| figure | count | floor | ratio | target | met |\n|---|---:|---:|---:|---|---|\n%s\n\n' \
    "$build/bench/kelmo-bench" "$line" | tee -a "$results"
fi

echo "## Start-up and memory"
run "$build/bench/kelmo-bench-startup" --runs 15

if ((solver_tables)) && [ -x "$build/bench/kelmo-bench-solver" ]; then
  echo "## The solver on the shipped mazes"
  run "$build/bench/kelmo-bench-solver" --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true
fi

# Up to 10 s per level and solver: about a quarter of an hour.
if ((solver_tables)) && [ -x "$build/bench/kelmo-bench-levels" ]; then
  echo "## The two-stage solver beside the fewest-steps solver on 50 generated levels"
  run "$build/bench/kelmo-bench-levels" --seconds 10
fi

# The proof of the fewest steps on the 40 farthest-position levels, written afresh by their seeded
# command: about ten minutes.
if ((solver_tables)) && [ -x "$build/bench/kelmo-bench-levels" ] &&
  cmake --build "$build" -j "${KELMO_BENCH_JOBS:-2}" --target kelmo-generate; then
  echo "## The two-stage solver on 40 farthest-position levels"
  bench/farthest-levels.sh "$build/tools/generator/kelmo-generate" >"$build/farthest-levels.txt" 2>/dev/null
  run "$build/bench/kelmo-bench-levels" --file "$build/farthest-levels.txt" --seconds 10
fi

# A hint from the start of each advanced and showcase maze, as the game asks for one.
if [ -x "$build/bench/kelmo-bench-levels" ]; then
  echo "## A hint on the large shipped mazes"
  run "$build/bench/kelmo-bench-levels" --hint content/mazes/3-advanced.txt
  run "$build/bench/kelmo-bench-levels" --hint content/mazes/4-showcase.txt
fi

# The solvability light after pushes on the same mazes: about a minute.
if [ -x "$build/bench/kelmo-bench-light" ]; then
  echo "## The solvability light on the large shipped mazes"
  run "$build/bench/kelmo-bench-light" advanced showcase
fi

echo
((solver_tables)) || echo "The solver's long tables were left out: bench/run.sh --solver runs them."
echo "Tables collected in $results"
if ((failed)); then
  echo "Some targets were missed (see the tables)." >&2
  exit 1
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game and its content, seeds the player's folder and starts the game there.
# KELMO_BUILD_DIR names another build folder (default build-release).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/ensure-packages.sh

build=${KELMO_BUILD_DIR:-build-release}
# Configured once; afterwards the build itself configures again when a CMake file changed.
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELMO_TESTS=OFF -DKELMO_BENCH=OFF
fi
# Quiet when nothing changed, so that ./run.sh --version answers with its one line: the two
# lines a build with nothing to do prints are dropped, a real build shows its progress.
cmake --build "$build" |
    { grep --line-buffered -v -e '] Re-checking globbed directories\.\.\.$' -e '^ninja: no work to do\.$' || true; }
exec "$build/kelmo-launcher" "$@"

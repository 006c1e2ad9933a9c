#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game and its content, seeds the player's folder and starts the game there.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/ensure-packages.sh

build=build-release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELMO_TESTS=OFF -DKELMO_BENCH=OFF
cmake --build "$build"
exec "$build/kelmo-launcher" "$@"

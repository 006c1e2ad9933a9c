#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures (once) and builds the fuzz targets in build-fuzz with clang; prints the folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KELMO_FUZZ_BUILD_DIR:-build-fuzz}
if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKELMO_FUZZ=ON >&2
fi
cmake --build "$build" --target fuzz_targets >&2
echo "$build"

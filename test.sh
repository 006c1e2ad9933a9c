#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the code's format, builds the game, its content and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (warnings as errors), then runs every test, as many at once as the
# machine has processors. Arguments go to ctest (./test.sh -R e2e runs the real-window tests).
# With KELMO_TEST_FUZZ=1, then fuzzes every reader of outside input briefly in a clang build of its
# own (every test run already replays the fuzz seeds and kept findings). With
# KELMO_TEST_PACKAGE=1, last, builds the Debian package and tests it installed.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/ensure-packages.sh
./scripts/check-format.sh

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=$(nproc)
build=build-asan
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELMO_SANITIZE=ON -DKELMO_BENCH=OFF \
    -DKELMO_WARNINGS_AS_ERRORS=ON
cmake --build "$build"

ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"

# Each fuzz target for a few seconds from its seeds and kept findings (scripts/fuzz.sh runs them
# at length).
if [ "${KELMO_TEST_FUZZ:-}" = 1 ]; then
    fuzz_build=$(./scripts/fuzz-build.sh)
    ctest --test-dir "$fuzz_build" --output-on-failure -j "$jobs"
fi

# The Debian package built, installed, played and removed as a player would: only when asked
# (KELMO_TEST_PACKAGE=1), since it installs into this system.
if [ "${KELMO_TEST_PACKAGE:-}" = 1 ]; then
    ./scripts/package.sh
    tests/package/install_test.sh "${KELMO_PACKAGE_BUILD_DIR:-build-package}"/kelmo_*.deb \
        "$build/tests/package/last-failure"
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# ./run.sh --version on a build with nothing to do prints the version line and nothing else:
# no configuring, no build output.
#   run_version_test.sh RUN_SH BUILD_DIR VERSION
set -euo pipefail
run=$1 build=$2 version=$3
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
KELMO_BUILD_DIR=$build "$run" --version >"$out" 2>"$err"
if [ "$(cat "$out")" != "kelmo $version" ] || [ -s "$err" ]; then
    echo "FAIL: ./run.sh --version said more than its version:" >&2
    sed 's/^/  out: /' "$out" >&2
    sed 's/^/  err: /' "$err" >&2
    exit 1
fi
echo "PASS: $(cat "$out")"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# ./run.sh --version on a build with nothing to do prints the version line and nothing else: no
# package installing, no configuring, no build output.
#
# The test builds nothing. run.sh runs in a build folder of the test's own, which holds a
# build.ninja (so it is configured) and the launcher of the build under test. On the PATH, cmake is
# a stand-in that records how it was called and prints what `cmake --build` prints when there is
# nothing to do, and dpkg-query reports every package installed.
#   run_version_test.sh RUN_SH BUILD_DIR VERSION
set -euo pipefail
run=$1 build=$(realpath "$2") version=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/kelmo-run-version.XXXXXX")
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/bin" "$work/build"
touch "$work/build/build.ninja"
ln -s "$build/kelmo-launcher" "$work/build/kelmo-launcher"
cat >"$work/bin/cmake" <<EOF
#!/bin/sh
echo "\$*" >>"$work/cmake-calls"
[ "\$1" = --build ] || { echo "cmake \$*: only a build was expected" >&2; exit 1; }
echo '[0/2] Re-checking globbed directories...'
echo 'ninja: no work to do.'
EOF
printf '#!/bin/sh\nprintf "install ok installed"\n' >"$work/bin/dpkg-query"
chmod +x "$work/bin/cmake" "$work/bin/dpkg-query"

fail() {
    echo "FAIL: $*" >&2
    sed 's/^/  out: /' "$work/out" >&2
    sed 's/^/  err: /' "$work/err" >&2
    exit 1
}
PATH=$work/bin:$PATH KELMO_BUILD_DIR=$work/build "$run" --version >"$work/out" 2>"$work/err" ||
    fail "./run.sh --version ended with status $?"
[ "$(cat "$work/cmake-calls" 2>/dev/null)" = "--build $work/build" ] ||
    fail "./run.sh did not build once: cmake was called as: $(cat "$work/cmake-calls" 2>/dev/null)"
[ "$(cat "$work/out")" = "kelmo $version" ] && [ ! -s "$work/err" ] ||
    fail "./run.sh --version said more than its version"
echo "PASS: $(cat "$work/out")"

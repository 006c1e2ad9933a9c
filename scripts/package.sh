#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package kelmo_<version>_<architecture>.deb in its own release build, laid out
# as Debian lays out its games, with its dependencies from dpkg-shlibdeps, and checks it with
# lintian: any error fails the build. KELMO_PACKAGE_BUILD_DIR names another build folder
# (default build-package).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/ensure-packages.sh package

build=${KELMO_PACKAGE_BUILD_DIR:-build-package}
# Debian's own build flags with all its hardening; no debugging symbols, which the package would
# strip anyway. CMake reads no CPPFLAGS, so the preprocessor's flags join the compiler's.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags --get "$1"; }
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELMO_TESTS=OFF -DKELMO_BENCH=OFF \
    -DKELMO_DEBIAN_PACKAGE=ON -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)"
cmake --build "$build"

rm -f "$build"/kelmo_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/kelmo_*.deb)

# Every note that remains is explained in docs/packaging.md ("What lintian still says").
lintian --fail-on error --info "$deb"
echo "Built $deb"

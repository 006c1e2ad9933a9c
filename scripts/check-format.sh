#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a C++ file of the repository differs from what clang-format makes of it
# (.clang-format); lists the files. scripts/check-format.sh --fix formats them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
# The repository's files (with new ones not yet added); outside a clone, every source folder's.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' |
        while IFS= read -r f; do [ -f "$f" ] && echo "$f"; done)
else
    mapfile -t files < <(find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -type f)
fi
if [ "${1:-}" = --fix ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
# One clang-format for every file: it names each file that differs in its first warning line.
if ! report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
    echo "Not formatted as .clang-format says (scripts/check-format.sh --fix formats them):" >&2
    grep -oE '^[^ :]+:[0-9]+:[0-9]+: (warning|error)' <<<"$report" | cut -d: -f1 | sort -u |
        sed 's/^/  /' >&2
    exit 1
fi

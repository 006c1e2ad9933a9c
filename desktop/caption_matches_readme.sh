#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The screenshot's caption in the AppStream metadata says what the README's description of the
# same picture says, so that neither names a theme the picture does not show.
#   caption_matches_readme.sh METAINFO README
set -euo pipefail
caption=$(sed -n 's:.*<caption>\(.*\)</caption>.*:\1:p' "$1")
described=$(sed -n 's:^!\[Kelmo\: \(.*\)\](docs/screenshot\.png)$:\1:p' "$2")
[ -n "$caption" ] || { echo "no screenshot caption in $1" >&2; exit 1; }
[ -n "$described" ] || { echo "no screenshot description in $2" >&2; exit 1; }
if [ "${caption,,}" != "${described,,}" ]; then
    echo "the caption '$caption' differs from the README's '$described'" >&2
    exit 1
fi

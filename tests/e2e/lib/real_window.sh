# SPDX-License-Identifier: MIT
# What every section of the real-window test uses; a section sources this first, with its own
# arguments and under set -euo pipefail:
#
#   source "$(dirname "$0")/../lib/real_window.sh"

for part in section screen game window menus model board moves; do
    # shellcheck source=/dev/null
    source "$(dirname "${BASH_SOURCE[0]}")/$part.sh"
done
unset part

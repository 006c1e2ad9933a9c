#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the 40 farthest-position levels the solver is measured on: for 3 to 7 boxes, seeds 1 to 8,
# each the position farthest in pushes from solved in its room (kelmo-generate --farthest), with
# its fewest-pushes solution. The same command always writes the same file.
#
#   bench/farthest-levels.sh GENERATE > levels.txt   (GENERATE: the kelmo-generate program)
set -euo pipefail
generate="${1:?usage: bench/farthest-levels.sh path/to/kelmo-generate}"
# Boxes, room, positions bound: the rooms shrink as the boxes grow, so that every search sees all
# the positions pulls reach (or most) and the levels stay deep.
for config in "3 13x11 200000" "4 11x9 200000" "5 10x9 400000" "6 9x8 1000000" "7 9x8 1000000"; do
  read -r boxes room bound <<<"$config"
  for seed in 1 2 3 4 5 6 7 8; do
    "$generate" --farthest --boxes "$boxes" --seed "$seed" --room "$room" --bound "$bound" |
      sed "s/^; seed $seed\$/; $boxes boxes, $room, seed $seed/"
    echo
  done
done

#!/usr/bin/env bash
# Renders one offscreen picture of every shipped level, played by the bot on a fixed clock, into
# docs/screenshots/ (the README shows them). Each level's frame is one where the action reads well.
#   scripts/screenshots.sh            builds the release game first
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/ensure-deps.sh" play
"$root/scripts/build.sh" release tallowmere >&2
game="$root/build/release/apps/game/tallowmere"
out="$root/docs/screenshots"
mkdir -p "$out"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# level index and frame, one pair a level: the first and the boss level of every group
frames=(0 130  4 170  5 170  9 170  10 170  14 170  15 170  19 170)
for ((i = 0; i < ${#frames[@]}; i += 2)); do
    level=${frames[i]}
    frame=${frames[i + 1]}
    "$game" --offscreen --fixed-dt 0.0166667 --seed 7 --level "$level" --bot --frames "$frame" \
        --screenshot "$out/level-$((level + 1)).png" --data-dir "$data/$level" --log "$data/$level.log"
done
echo "Pictures in $out"

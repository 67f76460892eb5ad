#!/usr/bin/env bash
# Measures the campaign's difficulty: every level is played by the human-like bot (--bot-skill human:
# a quarter second to react, a finger that misses, no look-ahead) once per seed, headless on a fixed
# clock, and the first decision of each run counts. Prints the win rate per level and per group, then
# "ratio difficulty_first_group R" and "ratio difficulty_last_group R" (shares of runs won, 0 to 1).
#
#   scripts/difficulty.sh [BUILD_DIR]     the game of BUILD_DIR (default build/release, built if missing)
#   TALLOWMERE_DIFFICULTY_SEEDS=20        seeds per level (1..N)
#   TALLOWMERE_DIFFICULTY_SKILL=human     the bot's skill (perfect: every level should read 100%)
#   TALLOWMERE_DIFFICULTY_LEVELS="6 8"    only these levels (counted from 1), to tune them
#   TALLOWMERE_JOBS=3                     runs at the same time
#
# ./bench runs it after the benchmarks. 20 levels x 20 seeds take a minute or two on three cores.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir=${1:-$root/build/release}
game="$dir/apps/game/tallowmere"
if [ ! -x "$game" ]; then
    "$root/scripts/build.sh" release tallowmere >&2
    game="$root/build/release/apps/game/tallowmere"
fi
seeds=${TALLOWMERE_DIFFICULTY_SEEDS:-20}
skill=${TALLOWMERE_DIFFICULTY_SKILL:-human}
jobs=${TALLOWMERE_JOBS:-$(nproc)}
# A run that is not decided in this many game seconds counts as lost (a level that cannot be finished).
bound=90

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The level count and the groups, from one run's own account of its level ("level 1 of 20, group 1 of 4").
"$game" --headless --fixed-dt 0.0166667 --seed 1 --level 0 --bot --seconds 2 --data-dir "$work/probe" \
    --log "$work/probe.log" >/dev/null 2>&1 || true
levels=$(sed -n 's/.*level [0-9]* of \([0-9]*\), group.*/\1/p' "$work/probe.log" | head -n 1)
if [ -z "$levels" ]; then
    echo "difficulty: the game did not say how many levels it has (see $work/probe.log)" >&2
    exit 1
fi

play() {
    local level=$1 seed=$2
    local name="$work/$level-$seed"
    "$game" --headless --fixed-dt 0.0166667 --seed "$seed" --level "$level" --bot-skill "$skill" \
        --seconds "$bound" --data-dir "$name.data" --log "$name.log" >/dev/null 2>&1 &
    local pid=$!
    # Only the first decision counts: the run is stopped once its log has one (the bot would retry).
    while kill -0 "$pid" 2>/dev/null; do
        if grep -qE "level (True|False)" "$name.log" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            break
        fi
        sleep 0.1
    done
    wait "$pid" 2>/dev/null || true
    local group result
    group=$(sed -n 's/.*, group \([0-9]*\) of.*/\1/p' "$name.log" | head -n 1)
    result=$(grep -m 1 -oE "level (True|False)" "$name.log" || true)
    case "$result" in
        "level True") result=1 ;;
        *) result=0 ;;
    esac
    echo "$level ${group:-0} $result" >"$name.result"
    rm -rf "$name.data" "$name.log"
}
export -f play
export game work skill bound

chosen=${TALLOWMERE_DIFFICULTY_LEVELS:-$(seq 1 "$levels")}
for level in $chosen; do
    for ((seed = 1; seed <= seeds; ++seed)); do
        echo "$((level - 1)) $seed"
    done
done | xargs -P "$jobs" -n 2 bash -c 'play "$0" "$1"'

# A run whose log names no group never started its level: it counts as lost, in its level's group.
cat "$work"/*.result | awk -v seeds="$seeds" -v skill="$skill" '
    { level[NR] = $1; grp[NR] = $2; result[NR] = $3; if ($2 > 0) group[$1] = $2 }
    END {
        for (i = 1; i <= NR; i++) {
            l = level[i]; g = (l in group) ? group[l] : 0
            won[l] += result[i]; runs[l]++; gwon[g] += result[i]; gruns[g]++
            if (i == 1 || l > lastLevel) lastLevel = l
            if (i == 1 || g > last) last = g
            if (i == 1 || g < first) first = g
        }
        printf "difficulty: %s bot, %d seeds a level\n", skill, seeds
        for (l = 0; l <= lastLevel; l++)
            if (l in runs) printf "level %2d (group %d): %3.0f%% won\n", l + 1, group[l], 100 * won[l] / runs[l]
        for (g = first; g <= last; g++)
            if (g in gruns) printf "group %d: %3.0f%% won\n", g, 100 * gwon[g] / gruns[g]
        printf "ratio difficulty_first_group %.3f\n", gwon[first] / gruns[first]
        printf "ratio difficulty_last_group %.3f\n", gwon[last] / gruns[last]
    }'

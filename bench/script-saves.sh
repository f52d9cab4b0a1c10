#!/usr/bin/env bash
# Wall time of the walkthrough's three scripts (tests/scripts/walkthrough.{1,2,3}.run, sharing one
# save folder, as ctest runs them) with the save folder on disk (in the build folder) and in memory
# (/dev/shm, where ctest keeps it), taken in turn, three rounds, and the ratio of the medians.
#   bench/script-saves.sh [BUILD_DIR]        (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -d /dev/shm ] || { echo "no /dev/shm on this machine" >&2; exit 1; }
disk=$(mktemp -d "$PWD/$build/bench-saves.XXXXXX")
memory=$(mktemp -d /dev/shm/musicom-bench-saves.XXXXXX)
trap 'rm -rf "$disk" "$memory"' EXIT
walk() {  # FOLDER: seconds for the three scripts from an empty folder
    rm -rf "$1/walk"
    mkdir -p "$1/walk"
    local start end
    start=$(date +%s.%N)
    for i in 1 2 3; do
        "$build/apps/musicom-run" --assets "$build/assets" --save-dir "$1/walk" \
            "tests/scripts/walkthrough.$i.run" >/dev/null || { echo "walkthrough.$i failed" >&2; exit 1; }
    done
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
}
ondisk=()
inmemory=()
for round in 1 2 3; do
    ondisk+=("$(walk "$disk")")
    inmemory+=("$(walk "$memory")")
    echo "round $round: on disk ($(df --output=fstype "$disk" | tail -n 1)) ${ondisk[-1]} s, in memory ${inmemory[-1]} s"
done
median() { printf '%s\n' "$@" | sort -n | sed -n 2p; }
d=$(median "${ondisk[@]}")
m=$(median "${inmemory[@]}")
echo "walkthrough, three scripts: median on disk $d s, in memory $m s, memory / disk $(awk -v m="$m" -v d="$d" 'BEGIN { printf "%.3f", m / d }')"

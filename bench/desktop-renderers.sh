#!/usr/bin/env bash
# The desktop game's tour (bench/tour.run, 13000 frames at 60 a second) under Xvfb, drawn with the
# renderer --renderer auto picks on this machine and with SDL's OpenGL one, both at once so that they
# see the same machine: CPU seconds, peak resident memory, and their ratios.
#   bench/desktop-renderers.sh [BUILD_DIR]        (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
desktop=$build/apps/musicom-desktop
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$desktop" --help | tail -n 1
run() {  # NAME RENDERER
    SDL_AUDIODRIVER=dummy xvfb-run -a -f "$work/$1.auth" -s '-screen 0 1280x1024x24' \
        /usr/bin/time -f '%U %S %M %e' -o "$work/$1.time" \
        "$desktop" --renderer "$2" --replay bench/tour.run --mute --quit-after 13000 \
        --save-dir "$work/$1.saves" >"$work/$1.out" 2>&1 || true
    # The game's own words (a failed replay command ends it early, at the same frame for both).
    grep -v '^frame=' "$work/$1.out" | grep -v '^Command exited' | sed "s/^/$1: /" | tail -n 2
}
run auto auto &
first=$!
sleep 2  # xvfb-run -a looks for a free display: the two must not race for the same one
run opengl opengl &
second=$!
wait $first
wait $second
tail -n 1 "$work/auto.time" >"$work/auto.t"
tail -n 1 "$work/opengl.time" >"$work/opengl.t"
read -r au as am ae <"$work/auto.t"
read -r gu gs gm ge <"$work/opengl.t"
awk -v au="$au" -v as="$as" -v am="$am" -v ae="$ae" -v gu="$gu" -v gs="$gs" -v gm="$gm" -v ge="$ge" 'BEGIN {
    ac = au + as; gc = gu + gs
    printf "auto:   %6.1f s CPU (%.1f user, %.1f system) in %5.1f s, peak %4.0f MiB\n", ac, au, as, ae, am / 1024
    printf "opengl: %6.1f s CPU (%.1f user, %.1f system) in %5.1f s, peak %4.0f MiB\n", gc, gu, gs, ge, gm / 1024
    printf "auto / opengl: CPU %.3f, peak memory %.2f\n", ac / gc, am / gm
}'

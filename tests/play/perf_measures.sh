#!/bin/sh
# The measuring commands behind tools/perf print their figures, and the bare loop reads back the heaviest frame the
# driver wrote: a fight's frames, then switches between two screens, drawn off screen.
# usage: perf_measures.sh DRIVER BARE_LOOP
driver=$1
bare=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/measure.play" <<PLAY
login
tournament-field 3
wait-scene "4Map_JBS"
frame-stats start
tap "开战"
wait 3
frame-stats stop $work/batches
scene-times 2 "gallery" "0Login"
PLAY
fail() {
    echo "$1"
    cat "$work/out"
    exit 1
}
SDL_VIDEODRIVER=dummy "$driver" --seed 1 --data-dir "$work/data" "$work/measure.play" >"$work/out" 2>&1 ||
    fail "the measuring script failed:"
grep -q '^frames: 1[0-9][0-9] in a ' "$work/out" || fail "three seconds of fight are not some 180 frames:"
grep -Eq '^heaviest frame: [1-9][0-9]* triangles in [1-9][0-9]* batches' "$work/out" || fail "no heaviest frame:"
grep -Eq '^scene "gallery": first [0-9.]+ ms, slowest [0-9.]+ ms$' "$work/out" || fail "no gallery switch time:"
[ "$(grep -c '^memory after [24] loads: ' "$work/out")" = 2 ] || fail "no memory after each round:"
SDL_VIDEODRIVER=dummy "$bare" "$work/batches" 5 >"$work/out" 2>&1 || fail "the bare loop cannot read the batches:"
grep -Eq '^bare loop: [1-9][0-9]* batches, [1-9][0-9]* triangles' "$work/out" || fail "the bare loop drew nothing:"

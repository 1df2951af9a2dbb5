#!/bin/sh
# A replay of a stored ladder round changes nothing stored: plays ladder_replay.play, which prints the player record
# and the ladder history before it opens the replay and again after it is back in the older menu, and compares them.
# usage: ladder_replay_unchanged.sh DRIVER SCRIPT
driver=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$driver" --seed 1 --data-dir "$work/data" "$script" >"$work/out" 2>/dev/null || {
    echo "the replay failed:"
    cat "$work/out"
    exit 1
}
grep -v '^\[' "$work/out" | grep -v '^faults:' |
    awk -v dir="$work" '/^\{"PlayerLv"/ { part++ } part { print > (dir "/part" part) }'
if [ ! -s "$work/part1" ] || [ ! -s "$work/part2" ]; then
    echo "the script printed no record before and after:"
    cat "$work/out"
    exit 1
fi
diff -u "$work/part1" "$work/part2"

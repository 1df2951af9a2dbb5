#!/bin/sh
# One seed and one script give the same run: plays SCRIPT twice, each from a fresh data folder, and compares all
# that the driver printed, dumps included.
# usage: same_dump_twice.sh DRIVER SCRIPT
driver=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in first second; do
    "$driver" --seed 7 --data-dir "$work/$run" "$script" >"$work/$run.out" 2>&1 || {
        echo "the $run run failed:"
        cat "$work/$run.out"
        exit 1
    }
done
if ! grep -q '^scene "' "$work/first.out"; then
    echo "the script printed no dump"
    exit 1
fi
diff -u "$work/first.out" "$work/second.out"

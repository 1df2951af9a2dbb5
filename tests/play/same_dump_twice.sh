#!/bin/sh
# One seed and one script give the same run: plays SCRIPT twice, each from a fresh data folder, and compares all
# that the driver printed, dumps included. The first run must print a line that matches PATTERN (by default the
# first line of a dump), so that a script that stopped early proves nothing.
# usage: same_dump_twice.sh DRIVER SCRIPT [PATTERN]
driver=$1
script=$2
pattern=${3:-'^scene "'}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in first second; do
    "$driver" --seed 7 --data-dir "$work/$run" "$script" >"$work/$run.out" 2>&1 || {
        echo "the $run run failed:"
        cat "$work/$run.out"
        exit 1
    }
done
if ! grep -q "$pattern" "$work/first.out"; then
    echo "the script printed nothing that matches $pattern"
    exit 1
fi
diff -u "$work/first.out" "$work/second.out"

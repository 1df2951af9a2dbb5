#!/bin/sh
# A screen that shows nothing to press, no fight and no scene change for 30 s of the driver's clock is a screen
# without a way out, and the driver counts it as a fault; a shorter look at such a screen is none. A sheet of
# pictures stands in for such a screen.
# usage: no_way_out.sh DRIVER
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# run SECONDS: plays the sheet for that long; the output is in $work/out.
run() {
    printf 'scene "sheet/cards"\nwait %s\n' "$1" | "$driver" --seed 1 --data-dir "$work/data$1" >"$work/out" 2>&1
}

if run 40 || ! grep -q 'no way out: the scene "sheet/cards"' "$work/out"; then
    echo "FAILED: 40 s on a screen with nothing to press is not reported:"
    cat "$work/out"
    failures=$((failures + 1))
fi
if ! run 20 || grep -q 'no way out' "$work/out"; then
    echo "FAILED: 20 s on that screen is reported already:"
    cat "$work/out"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "a screen without a way out is a fault"

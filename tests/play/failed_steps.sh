#!/bin/sh
# A step that cannot be done fails the run: each case must exit non-zero, name the failed line and its reason on
# standard error, and still end with the faults line.
# usage: failed_steps.sh DRIVER
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
case=0

# fails PATTERN SCRIPT
fails() {
    pattern=$1
    case=$((case + 1))
    printf '%b' "$2" >"$work/script"
    timeout 60 "$driver" --seed 1 --data-dir "$work/data$case" "$work/script" >"$work/out" 2>"$work/err"
    code=$?
    if [ "$code" -eq 0 ] || [ "$code" -eq 124 ] || ! grep -q -e "$pattern" "$work/err" ||
        [ "$(tail -n 1 "$work/out")" != "faults: 0" ]; then
        echo "FAILED: a script that should fail with \"$pattern\" (exit $code):"
        cat "$work/err" "$work/out"
        failures=$((failures + 1))
    fi
}

fails 'line 2: a quote is not closed' 'wait 0.1\ntap "开始\n'
fails 'line 1: unknown command "bogus"' 'bogus\n'
fails 'line 3: wait-for: nothing shown is "没有的字"' 'scene "gallery"\nwait 0.1\nwait-for "没有的字" 0.5\n'
fails 'line 4: tap: .*btn_主要.* is covered by' 'scene "gallery"\nwait 0.1\ntap difficulty\ntap "主要"\n'
fails 'line 3: type: no text field has the focus' 'scene "gallery"\nwait 0.1\ntype "游侠"\n'
fails 'line 5: expect: .*row1.* is clipped away or faded out' 'scene "gallery"\nwait 0.1\ntap 840,640\nwheel -3\nexpect "第 1 行"\n'

[ "$failures" -eq 0 ]

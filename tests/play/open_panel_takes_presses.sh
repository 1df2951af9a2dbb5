#!/bin/sh
# An open panel on the title screen takes every press meant for what lies under it: with it open, the only controls
# that a finger reaches are its own. Each button that opens one is tried, the developer's reset among them.
# usage: open_panel_takes_presses.sh DRIVER
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for opener in 版本:panel_VerInfo 公告:panel_VerList 重新开始:panel_Restart; do
    caption=${opener%%:*}
    panel=${opener#*:}
    rm -rf "$work/data"
    out=$(printf '%s\n' 'wait 1' "tap \"$caption\"" 'wait 0.6' 'dump' |
        "$driver" --set developer=true --seed 1 --data-dir "$work/data" 2>&1) || {
        echo "opening $panel failed:"
        echo "$out"
        failed=1
        continue
    }
    reached=$(echo "$out" | grep -E '^(tap|drag) ' | grep -v ' covered$' | grep -v "^[a-z]* Canvas/$panel/")
    if [ -n "$reached" ]; then
        echo "with $panel open, a finger still reaches what lies under it:"
        echo "$reached"
        failed=1
    fi
done
exit $failed

#!/bin/sh
# The speed in use shows as chosen, not as switched off: after each press on the ladder fight's speed strip, the
# pressed button's caption is drawn in full colour while it cannot be pressed again, and only that one. A tournament
# round starts at the speed of 1 without a press, its button left pressable: it shows as chosen until another speed
# is pressed.
# usage: chosen_speed_shows.sh DRIVER
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script=$(printf '%s\n' 'login' 'scene "2FindBattle"' 'wait 0.5' 'tap "寻找对手"' 'wait-for "开始战斗" 10' \
    'tap "开始战斗"' 'wait 0.2' 'ladder-lineup' 'wait-scene "4Map1V1Fight"' 'wait 0.5' 'tap btn_go')
failed=0
for choice in btnSpeed50:0.5倍 btnSpeed100:1倍 btnSpeed150:1.4倍 btnSpeed0:暂停; do
    button=${choice%%:*}
    caption=${choice#*:}
    # The fast speed opens after three matches.
    out=$(printf '%s\n' "pref PCPlayerData5 {\"ladderCount\":3}" "$script" "tap $button" 'dump' |
        "$driver" --seed 1 --data-dir "$work/$button" 2>&1) || {
        echo "pressing $button failed:"
        echo "$out"
        failed=1
        continue
    }
    line=$(echo "$out" | grep "^text \"$caption\" ")
    case $line in
    *" greyed"* | "") echo "after $button the caption is greyed or gone: $line"; failed=1 ;;
    esac
    if echo "$out" | grep -q "^tap .*/$button "; then
        echo "$button can still be pressed once chosen"
        failed=1
    fi
done
round=$(printf '%s\n' 'login' 'tournament-field 3 1' 'wait-scene "4Map_JBS" 20' 'wait 1' 'tap btn_go' 'wait 0.5')
out=$(printf '%s\n' "$round" 'dump' 'tap btnSpeed50' 'wait 0.5' 'dump' | "$driver" --seed 1 --data-dir "$work/round" 2>&1) || {
    echo "the tournament round failed:"
    echo "$out"
    failed=1
}
[ "$(echo "$out" | grep -c '^tap .*/btnSpeed100 .* chosen$')" = 1 ] || {
    echo "the tournament's speed of 1 does not show as chosen at Go, or still does after another press:"
    echo "$out" | grep '^tap .*btnSpeed'
    failed=1
}
exit $failed

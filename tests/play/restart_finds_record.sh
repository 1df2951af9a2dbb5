#!/bin/sh
# A new player signs in, wins the first stage and quits; the next start of the game finds the record: the progress,
# the stage's experience, and the store account, so that the start button shows without a login.
# usage: restart_finds_record.sh DRIVER
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
first=$(printf 'login\nwait-scene "3_ZhanYiMap"\nautoplay campaign\nwait 1\n' |
    "$driver" --seed 3 --data-dir "$work/data" 2>&1) || {
    echo "the first run failed:"
    echo "$first"
    exit 1
}
echo "$first" | grep -q "campaign stage 1: won" || {
    echo "the first stage was not won:"
    echo "$first"
    exit 1
}
second=$(printf 'wait-for "开始冒险" 5\npref PCPlayerData5\n' | "$driver" --seed 3 --data-dir "$work/data" 2>&1) || {
    echo "the second run failed:"
    echo "$second"
    exit 1
}
echo "$second" | grep -q '"普通关卡通关进度":1' || {
    echo "the restarted game does not find the progress:"
    echo "$second"
    exit 1
}
echo "$second" | grep -q '"PlayerExp":0,' && {
    echo "the restarted game lost the stage's experience:"
    echo "$second"
    exit 1
}
echo "the record survived the restart"

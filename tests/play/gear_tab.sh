#!/bin/sh
# A player with the developer's test chest opens it on the gear tab, wears a weapon, strengthens its slot until the
# stones run out, inscribes a totem and dismantles a piece, pressing the dismantle button twice; the chest the test
# chest claims cannot be claimed again on the camp home; the next start of the game finds all of it, and pays the
# dismantling once.
# usage: gear_tab.sh DRIVER
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
record='{"gold":5000,"playerCampStageData":{"普通关卡通关进度":2},"itemInventory":{"itemList":[{"ItemId":"强化石","Count":3}]}}'
first=$(printf '%s\n' \
    "pref PCPlayerData5 $record" \
    'login' 'wait-scene "1TabMain"' 'wait 0.5' 'tap "知道了"' \
    'tap tab_装备' 'wait 0.2' \
    'tap Btm_TestAdd' 'wait 0.2' 'expect "获得物品"' 'tap btn_chestOk' \
    '# the first cell of the bag is the weapon' \
    'tap 120,640' 'wait 0.2' 'tap btn_gearAction' 'wait 0.2' \
    'tap btn_强化' 'wait 0.2' \
    'tap btn_StrengGo' 'tap btn_StrengGo' 'tap btn_StrengGo' 'expect "5850/50"' 'expect "0/1"' \
    '# no stones are left: the press changes nothing' \
    'tap btn_StrengGo' 'expect "5850/50"' 'expect "0/1"' 'expect text_curLv' \
    'tap btn_close_Panel_streng' 'wait 0.2' 'expect "+3"' \
    'tap btn_魔石' 'wait 0.2' 'tap 120,640' 'wait 0.2' 'tap btn_铭刻' 'wait 0.2' \
    'tap btn_分解' 'wait 0.2' 'tap 120,1030' 'wait 0.1' 'expect "50"' \
    'tap btn_Break' 'tap 375,225' 'wait 0.5' \
    '# the test chest claimed the first chest of map 1 behind the camp home: tapping it there opens nothing' \
    'tap tab_营地' 'wait 0.3' 'tap chest_1' 'wait 0.3' |
    "$driver" --set developer=true --seed 1 --data-dir "$work/data" 2>&1) || {
    echo "the first run failed:"
    echo "$first"
    exit 1
}
second=$(printf 'wait-for "开始冒险" 5\npref PCPlayerData5\n' | "$driver" --seed 1 --data-dir "$work/data" 2>&1) || {
    echo "the second run failed:"
    echo "$second"
    exit 1
}
saved=$(echo "$second" | grep '"gearInventory"')
fail() {
    echo "$1"
    echo "$saved"
    exit 1
}
echo "$saved" | grep -q '"gold":5900,' || fail "the purse is not 5000 + 1000 from the chest - 150 for strengthening + 50 once:"
echo "$saved" | grep -q '"useChestsID":\["Chest1-1"\]' || fail "the first chest of map 1 was claimed twice:"
echo "$saved" | grep -q '"Gear武器StrengLv":3,' || fail "the weapon slot is not at level 3:"
echo "$saved" | grep -q '"Gear武器_宝石list":\["[^"]' || fail "no totem is inscribed into the weapon's list:"
echo "$saved" | grep -q '"强化石"' && fail "strengthening stones are left:"
pieces=$(echo "$saved" | grep -o '"uuid"' | wc -l)
[ "$pieces" -eq 3 ] || fail "the record holds $pieces pieces, not the chest's four less the one dismantled:"
worn=$(echo "$saved" | grep -o '"IsEquipped":true' | wc -l)
[ "$worn" -eq 2 ] || fail "the worn weapon and the inscribed totem are not the $worn marked pieces:"
echo "the gear survived the restart"

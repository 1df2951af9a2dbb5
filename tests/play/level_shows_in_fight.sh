#!/bin/sh
# A player raises 刀螂 from level 1 to 3 in the hub's collection with upgrade scrolls and starts the next stage: the
# hero fights with the hit points of level 3. A second start of the game finds the level and the spent scrolls.
# usage: level_shows_in_fight.sh DRIVER
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
record='{"playerCampStageData":{"普通关卡通关进度":2},"HeroNames":["Hero_001"],"heroDataList":[{"HeroCode":"Hero_001","Lv":1}],"itemInventory":{"itemList":[{"ItemId":"升级卷轴","Count":3}]}}'
fight_script() {
    printf 'login\nwait-scene "1TabMain"\nwait 0.5\ntap "知道了"\n'
    printf '%s\n' "$1"
    printf 'tap "开始战斗"\nwait-scene "3_ZhanYiMap"\nwait 1\n'
    printf 'tap Canvas_三选一/panel/card_0/btn_choose_0\nwait 1\ntap "知道了"\nwait 1\ndump\n'
}
base=$(fight_script "" | sed "1i pref PCPlayerData5 $record" | "$driver" --seed 1 --data-dir "$work/base" 2>&1) || {
    echo "the fight at level 1 failed:"
    echo "$base"
    exit 1
}
echo "$base" | grep -q "unit Hero_001 P1 .* hp 800/800" || {
    echo "刀螂 does not fight with 800 hit points at level 1:"
    echo "$base" | grep "^unit"
    exit 1
}
raise='tap "图鉴"
wait 0.3
tap "刀螂"
tap "升级"
tap "升级"
expect "0/3"
tap "升级"
expect "升级材料不足"
tap btn_closeHero
tap "营地"'
raised=$(fight_script "$raise" | sed "1i pref PCPlayerData5 $record" | "$driver" --seed 1 --data-dir "$work/data" 2>&1) || {
    echo "raising the hero and fighting failed:"
    echo "$raised"
    exit 1
}
echo "$raised" | grep -q "unit Hero_001 P1 .* hp 1050/1050" || {
    echo "刀螂 does not fight with the hit points of level 3:"
    echo "$raised" | grep "^unit"
    exit 1
}
again=$(printf 'wait-for "开始冒险" 5\npref PCPlayerData5\n' | "$driver" --seed 1 --data-dir "$work/data" 2>&1) || {
    echo "the second start failed:"
    echo "$again"
    exit 1
}
echo "$again" | grep -q '{"HeroCode":"Hero_001","Lv":3,' || {
    echo "the restarted game does not find level 3:"
    echo "$again"
    exit 1
}
echo "$again" | grep -q '"升级卷轴"' && {
    echo "the restarted game still holds the spent scrolls:"
    echo "$again"
    exit 1
}
echo "the level shows in the fight and survives the restart"

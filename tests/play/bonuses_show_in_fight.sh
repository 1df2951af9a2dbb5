#!/bin/sh
# The hub's bonuses reach the campaign's units. A worn weapon with 130 team hit points adds them to 刀螂 as soon as the
# hub has made its gear tab; a support hero at level 4 adds 40 hit points to the side once the collection has been
# opened, and not before.
# usage: bonuses_show_in_fight.sh DRIVER
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
weapon='{"id":"主手6","nickName":"长剑","bigType":"装备","iconPath":"0UI/GearItem/eq601","IsEquipped":true,"itemRarity":2,"tierNo":6,"uuid":"a93e57eb-c78f-421d-96d5-5b5232b9f66d","团队生命":130,"团队攻击":100,"UseType":"主手"}'
fighter='"HeroNames":["Hero_001"],"heroDataList":[{"HeroCode":"Hero_001","Lv":3}]'
support='"HeroNames":["Hero_003"],"heroDataList":[{"HeroCode":"Hero_003","Lv":4}]'
progress='"playerCampStageData":{"普通关卡通关进度":2}'

# Plays from the title to the first deployment of the next stage, with the record $2 and the hub's steps $3, and
# prints the units on the field.
fight() {
    {
        printf 'pref PCPlayerData5 %s\n' "$2"
        printf 'login\nwait-scene "1TabMain"\nwait 0.5\ntap "知道了"\n'
        printf '%b' "$3"
        printf 'tap "开始战斗"\nwait-scene "3_ZhanYiMap"\nwait 1\n'
        printf 'tap Canvas_三选一/panel/card_0/btn_choose_0\nwait 1\ntap "知道了"\nwait 1\ndump\n'
    } | "$driver" --seed 1 --data-dir "$work/$1" 2>&1
}

expect_hp() {
    echo "$2" | grep -q "unit $3 P1 .* hp $4/$4" || {
        echo "$1:"
        echo "$2" | grep "^unit\|fault\|fail"
        exit 1
    }
}

bare=$(fight bare "{$progress,$fighter}" "")
expect_hp "刀螂 without gear does not fight with the 1050 hit points of level 3" "$bare" Hero_001 1050
armed=$(fight armed "{$progress,$fighter,\"gearInventory\":{\"itemList\":[$weapon]}}" "")
expect_hp "the worn weapon's 130 team hit points do not reach 刀螂" "$armed" Hero_001 1180

unseen=$(fight unseen "{$progress,$support}" "")
expect_hp "the collection's bonus reached the fight before the collection was opened" "$unseen" Hero_003 568
seen=$(fight seen "{$progress,$support}" 'tap "图鉴"\nwait 0.3\ntap "营地"\nwait 0.3\n')
expect_hp "the opened collection's 40 hit points of a level-4 support hero do not reach the fight" "$seen" Hero_003 608
echo "the gear and collection bonuses reach the fight"

#!/bin/sh
# With the developer setting the camp home shows the ways into the three older maps, and the chapter list its own;
# each starts a new run on its map with the hero choice open.
# usage: older_maps_from_hub.sh DRIVER
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script='pref PCPlayerData5 {"playerCampStageData":{"普通关卡通关进度":4}}
login
wait-scene "1TabMain"
wait-for "知道了"
tap "知道了"
tap Btn_ZhanYi_2
wait-scene "3ZhanYi2"
wait 0.2
expect "选择第一个英雄"
tap Btn_WinEnd
wait-scene "2ZhanYiList"
tap Btn_ZhanYi_3
wait-scene "3ZhanYi3"
wait 0.2
expect "选择英雄"
scene "1TabMain"
wait-scene "1TabMain"
tap Btn_ZhanYi_1
wait-scene "3ZhanYi1"
wait 0.2
expect "鬼怪森林"'
printf '%s\n' "$script" | "$driver" --seed 1 --data-dir "$work/data" --set developer=true

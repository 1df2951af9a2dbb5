#!/bin/sh
# At the start of the deployment of each campaign stage from 1 to 12, and of a ladder round with five heroes a side,
# no widget covers any part of a unit, and no scenery prop in front of a unit covers its head.
# usage: heads_clear_at_deployment.sh DRIVER
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
guides='"guideInfo":{"isFirstPassStage1":true,"isFirstPassStage2":true,"isShowShopUIGuide":true,"isSkillInfoGuide":true,"isJBSCameraGuide":true,"isFirstRename":true}'
heroes='"HeroNames":["Hero_001","Hero_002","Hero_003","Hero_004","Hero_005"]'
failed=0
check() {
    if ! out=$(printf '%s\n' "$2" | "$driver" --seed 1 --data-dir "$work/$1" 2>&1); then
        echo "$1:"
        echo "$out" | grep -v "^game time"
        failed=1
    fi
}
# Every deployment of a stage, the first and each after a wave, until the stage ends. The first two stages open
# straight from the title screen, the later ones from the camp home.
for stage in 1 2 3 4 5 6 7 8 9 10 11 12; do
    record="{\"name\":\"布阵\",$heroes,\"playerCampStageData\":{\"普通关卡通关进度\":$((stage - 1))}}"
    scene='3_ZhanYiMap'
    [ "$stage" -gt 2 ] && scene='1TabMain'
    check "stage$stage" "pref PCPlayerData5 $record
login
wait-scene \"$scene\"
autoplay campaign heads-clear"
done
check ladder "pref PCPlayerData5 {\"name\":\"布阵\",$heroes,$guides}
login
scene \"2FindBattle\"
wait 0.5
tap \"寻找对手\"
wait-for \"开始战斗\" 10
tap \"开始战斗\"
wait 0.2
ladder-lineup 5
wait-scene \"4Map1V1Fight\"
wait-for btn_go
wait 0.5
expect-heads-clear"
# The check itself sees a cover: a hero dragged down to the start button, his feet under it, and not his head.
if out=$(printf '%s\n' 'login
wait-scene "3_ZhanYiMap"
wait 0.5
tap Canvas_三选一/panel/card_0/btn_choose_0
wait 0.5
tap "知道了"
wait 1
drag 英雄1 375,190
wait 1
expect-heads-clear' | "$driver" --seed 1 --data-dir "$work/dragged" 2>&1); then
    echo "a hero under the deployment's hint went unseen:"
    echo "$out"
    failed=1
elif ! echo "$out" | grep -q "Canvas_布阵/btn_go .* covers the figure of 英雄1"; then
    echo "the hero under the start button was not named:"
    echo "$out"
    failed=1
fi
exit $failed

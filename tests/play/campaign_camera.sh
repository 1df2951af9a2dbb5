#!/bin/sh
# The campaign stage's camera through one wave and into the next deployment. Dragging a hero in deployment moves the
# hero, not the camera; the look button glides over to the enemy side and back; the start button glides out to the
# fight's wide view, where a drag pans and the wheel zooms; the next deployment is back over the player's side at
# its first size.
# usage: campaign_camera.sh DRIVER
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$("$driver" --seed 1 --data-dir "$work/data" 2>&1 <<'SCRIPT'
login
wait-scene "3_ZhanYiMap"
wait 0.5
tap Canvas_三选一/panel/card_0/btn_choose_0
wait 0.5
tap "知道了"
wait 0.5
dump
drag 英雄1 375,400
dump
tap Canvas_布阵/btn_showEnemyBuild
wait 2
dump
tap Canvas_布阵/btn_showEnemyBuild
wait 2
dump
tap Canvas_布阵/btn_go
wait 0.5
dump
wait 2
dump
drag 375,700 600,700
dump
wheel 2
dump
wait-for Canvas_三选一/panel 60
tap Canvas_三选一/panel/card_0/btn_choose_0
wait 0.5
tap "知道了"
wait-for Canvas_布阵/btn_go
dump
SCRIPT
) || {
    echo "the stage failed:"
    echo "$out"
    exit 1
}
echo "$out" | grep -q "^unit Hero_001 P1 -5.00," || {
    echo "the dragged hero is not under the finger, so the camera moved with the drag:"
    echo "$out" | grep "^unit Hero_001"
    exit 1
}
# deployment, after the drag, over the enemy, back, gliding out, the fight, panned, zoomed, the next deployment
expected='camera -5.00,0.00 size 10.00
camera -5.00,0.00 size 10.00
camera 5.00,0.00 size 10.00
camera -5.00,0.00 size 10.00
camera -[34].[0-9][0-9],0.00 size 1[0-4].[0-9][0-9]
camera -3.00,0.00 size 15.00
camera -8.06,0.00 size 15.00
camera -8.06,0.00 size 14.00
camera -5.00,0.00 size 10.00'
seen=$(echo "$out" | grep "^camera")
if [ "$(echo "$seen" | wc -l)" -ne "$(echo "$expected" | wc -l)" ]; then
    echo "the camera was seen $(echo "$seen" | wc -l) times:"
    echo "$seen"
    exit 1
fi
line=1
echo "$expected" | while IFS= read -r pattern; do
    got=$(echo "$seen" | sed -n "${line}p")
    echo "$got" | grep -qx "$pattern" || {
        echo "camera step $line: expected $pattern, got $got"
        exit 1
    }
    line=$((line + 1))
done || exit 1
echo "the camera stays for the drag, glides for the look and the start, pans and zooms in the fight"

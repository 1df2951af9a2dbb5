#!/bin/bash
# The game is killed with SIGKILL at random moments while it saves, and the record must always be the old one or the
# new one: never lost, never half written, never a mix of two saves. A PC profile is made first, so that every save
# goes to both stores, the preferences in SQLite and the profile's enciphered file, which is written under a
# temporary name and renamed. Each round starts the game on the same data folder, lets it save once a frame
# (`save-often`, one more gold and diamond each time, each save said on standard error as it lands), kills it at a
# random moment, and reads both stores on a new start: each must hold gold = diamond, either the last save the killed
# game said or the one it was writing.
# usage: kill_while_saving.sh DRIVER [KILLS]
driver=$1
kills=${2:-200}
work=$(mktemp -d)
trap 'kill -9 "$writer" 2>/dev/null; rm -rf "$work"' EXIT
data=$work/data

cat >"$work/setup.play" <<'EOF'
wait-for "登录"
tap "登录"
wait-for "取消"
tap "登录"
wait-for "开始冒险"
tap "帐号"
tap "添加帐号"
tap addUserName
type "存档"
tap "确定"
tap Canvas_Users/UsersUI/userListPanel/user1Panel/btn_choose
tap "开始冒险"
wait 1
record-sources
EOF
cat >"$work/writer.play" <<'EOF'
wait-for "开始冒险" 5
tap "开始冒险"
wait 1
save-often 1000000
EOF
printf 'wait-for "开始冒险" 5\ntap "开始冒险"\nrecord-sources\n' >"$work/reader.play"

# read_stores FILE: sets pref and file to "GOLD DIAMOND" as the game reads them on a new start.
read_stores() {
    "$driver" --seed 1 --data-dir "$data" "$work/reader.play" --set appType=PC >"$1" 2>&1 || return 1
    pref=$(sed -n 's/^record pref //p' "$1")
    file=$(sed -n 's/^record file //p' "$1")
}

"$driver" --seed 1 --data-dir "$data" "$work/setup.play" --set appType=PC >"$work/setup.out" 2>&1 || {
    echo "the profile could not be made:"
    cat "$work/setup.out"
    exit 1
}
last=$(sed -n 's/^record pref \([0-9]*\) .*/\1/p' "$work/setup.out")

failures=0
round=0
while [ "$round" -lt "$kills" ]; do
    round=$((round + 1))
    : >"$work/err"
    "$driver" --seed 1 --data-dir "$data" "$work/writer.play" --set appType=PC >/dev/null 2>"$work/err" &
    writer=$!
    # Once it saves, it is killed somewhere in the next 0 to 60 ms, a few saves on.
    for _ in $(seq 200); do
        grep -q '^saved' "$work/err" && break
        sleep 0.02
    done
    sleep "0.0$(printf '%02d' $((RANDOM % 60)))"
    kill -9 "$writer"
    wait "$writer" 2>/dev/null
    said=$(sed -n 's/^saved //p' "$work/err" | tail -n 1)
    [ -n "$said" ] || said=$last
    if ! read_stores "$work/read.out"; then
        echo "round $round: the game did not start again on the record:"
        cat "$work/read.out"
        failures=$((failures + 1))
        break
    fi
    for store in pref file; do
        value=${!store}
        gold=${value% *}
        diamond=${value#* }
        if [ -z "$value" ] || [ "$gold" != "$diamond" ] || { [ "$gold" != "$said" ] && [ "$gold" != $((said + 1)) ]; }; then
            echo "round $round: after the save of $said the $store store holds \"$value\""
            failures=$((failures + 1))
        fi
    done
    if grep -q 'Error loading data\|cannot be read' "$work/read.out" || ls "$data" "$data/UsersData" | grep -q damaged; then
        echo "round $round: a store was unreadable:"
        cat "$work/read.out"
        failures=$((failures + 1))
    fi
    [ "$failures" -eq 0 ] || break
    last=${pref% *}
done
# A killed game leaves its temporary file; the next save of that file clears it away.
sed 's/save-often .*/save-often 1/' "$work/writer.play" >"$work/once.play"
"$driver" --seed 1 --data-dir "$data" "$work/once.play" --set appType=PC >/dev/null 2>&1
stray=$(find "$data" -name "*.tmp-*" | wc -l)
if [ "$stray" -gt 0 ]; then
    echo "$stray temporary files were left behind"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] || { cat "$work/read.out"; exit 1; }
echo "the record was whole after each of $kills kills, at the save of $last"

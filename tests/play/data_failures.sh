#!/bin/sh
# When the disk, the preference store or a file of the data folder goes wrong, nothing is lost and nothing is hidden:
# what cannot be read is kept aside and never overwritten, what cannot be kept or saved is said on screen. Each case
# sets up a data folder, plays a script that `expect`s the notice on screen, then checks what the disk holds. The
# full and nearly full disks are small tmpfs mounts, so those cases run only as root and are skipped otherwise.
# usage: data_failures.sh DRIVE [PICTURES]   (with PICTURES, each case leaves a picture of its screen there)
drive=$1
pictures=$2
[ -n "$pictures" ] && mkdir -p "$pictures"
work=$(mktemp -d)
mounts=
trap 'for m in $mounts; do umount "$m"; done; rm -rf "$work"' EXIT
failures=0
# Port 9 has no listener here: these cases need no server, and with an address set the game starts none of its own.
offline="--set server.address=127.0.0.1:9"

fail() {
    echo "FAILED: $1: $2"
    [ -f "$work/$1.out" ] && grep -v '^\(tap\|drag\|hold\|text\|camera\|unit\) ' "$work/$1.out" | tail -8
    failures=$((failures + 1))
}

# play NAME SCRIPT [OPTIONS...]: plays SCRIPT (lines separated by "|") on the data folder $work/NAME; a line "look"
# takes the picture
play() {
    name=$1
    script=$2
    shift 2
    shot=
    [ -n "$pictures" ] && shot="shot $pictures/$name.png"
    printf '%s\n' "$script" | tr '|' '\n' | sed "s|^look$|$shot|" >"$work/$name.play"
    # shellcheck disable=SC2086
    timeout 120 "$drive" --seed 1 --data-dir "$work/$name" "$work/$name.play" "$@" >"$work/$name.out" 2>&1 ||
        fail "$name" "the run failed"
}

# stored NAME KEY TEXT: a start on a copy of the folder finds TEXT under the preference KEY
stored() {
    rm -rf "$work/copy" && cp -a "$work/$1" "$work/copy" && rm -f "$work/copy/.lock"
    # shellcheck disable=SC2086
    printf 'pref %s\n' "$2" | "$drive" --data-dir "$work/copy" $offline 2>&1 | grep -qF -- "$3" ||
        fail "$1" "$2 lost \"$3\""
}

# present NAME FILE: the case's folder holds FILE
present() {
    [ -e "$work/$1/$2" ] || fail "$1" "no $2"
}

# tmpfs NAME SIZE INODES: a small disk as the case's data folder, or nothing (and 1) when not root
tmpfs() {
    [ "$(id -u)" -eq 0 ] || { echo "skipped $1: needs root to mount a small disk"; return 1; }
    mkdir -p "$work/$1"
    mount -t tmpfs -o "size=$2,nr_inodes=$3" tmpfs "$work/$1" || { fail "$1" "cannot mount"; return 1; }
    mounts="$mounts $work/$1"
}

# fill FOLDER KILOBYTES_LEFT: takes all the disk's space but that much
fill() {
    available=$(df -k --output=avail "$1" | tail -1)
    dd if=/dev/zero of="$1/ballast" bs=1k count=$((available - $2)) 2>/dev/null
}

# seed NAME RECORD: a data folder of a player signed in to the local store, with RECORD stored and not yet read
seed() {
    # shellcheck disable=SC2086
    printf 'pref PCPlayerData5 %s\nwait 1.5\ntap Canvas/btn_store登录\ntap Canvas/panel_LocalLogin/panel/btn_登录\nwait 0.1\n' \
        "$2" | "$drive" --data-dir "$work/$1" $offline >/dev/null 2>&1 || fail "$1" "cannot be made"
    rm -f "$work/$1/.lock"
}

seed good '{"name":"老玩家","gold":4321,"playerCampStageData":{"普通关卡通关进度":5}}'
seed damaged '{"gold":'
seed extreme '{"PlayerLv":2147483647,"gold":2147483647,"diamond":-2147483648,"score":-2147483648,"playerCampStageData":{"普通关卡通关进度":2147483647},"heroDataList":[{"HeroCode":"Hero_001","Lv":2147483647}]}'
kept='⚠️ 存档文件无法读取，已另存为数据文件夹里的 preferences.db.damaged-1，开始新的存档'

# The store is no store: a folder, another program's database, random bytes, cut short, a garbled page. It is kept
# aside, the player is told where, and the new store keeps what is saved.
mkdir -p "$work/store_folder/preferences.db"
mkdir -p "$work/store_other_program"
python3 -c 'import sqlite3, sys
c = sqlite3.connect(sys.argv[1]); c.execute("create table preferences (id integer, note text)")
c.execute("insert into preferences values (1, \"mine\")"); c.commit()' "$work/store_other_program/preferences.db"
mkdir -p "$work/store_random_bytes" && head -c 16384 /dev/urandom >"$work/store_random_bytes/preferences.db"
cp -a "$work/good" "$work/store_cut_short" && truncate -s 4096 "$work/store_cut_short/preferences.db"
cp -a "$work/good" "$work/store_garbled_page"
head -c 4096 /dev/urandom | dd of="$work/store_garbled_page/preferences.db" bs=4096 seek=1 conv=notrunc 2>/dev/null
for name in store_folder store_other_program store_random_bytes store_cut_short store_garbled_page; do
    # shellcheck disable=SC2086
    play $name "wait 1.5|expect \"$kept\"|look|pref PCPlayerData5 {\"name\":\"新玩家\"}|wait 0.1" $offline
    present $name preferences.db.damaged-1
    stored $name PCPlayerData5 新玩家
done

# A damaged record whose backup cannot be written (no inode left): the stored text is never saved over.
if tmpfs record_not_kept 8m 32; then
    cp -a "$work/damaged/." "$work/record_not_kept/"
    i=0
    while (: >"$work/record_not_kept/filler$i") 2>/dev/null; do i=$((i + 1)); done
    # Inodes for the store's write-ahead log and index and for the stage list, so that the store opens and saves, and
    # only the backup fails.
    rm "$work/record_not_kept/filler0" "$work/record_not_kept/filler1" "$work/record_not_kept/filler2"
    # shellcheck disable=SC2086
    play record_not_kept "wait 1.5|expect \"⚠️ 存档无法读取，也无法另存备份：这次游戏的进度不会保存，以免盖掉旧存档\"|look" $offline
    # Once more on the same disk, into the first stage, which saves the new player's record.
    ln -s "$work/record_not_kept" "$work/record_not_kept_played"
    # shellcheck disable=SC2086
    play record_not_kept_played "wait 1.5|tap \"开始冒险\"|wait-scene \"3_ZhanYiMap\"|wait 2" $offline
    stored record_not_kept PCPlayerData5 '{"gold":'
fi

# A full disk: the store is read as it is, the player keeps the record and is told that nothing will be saved.
if tmpfs store_full 2m 1000; then
    cp -a "$work/good/." "$work/store_full/"
    fill "$work/store_full" 0
    # shellcheck disable=SC2086
    play store_full "wait 1.5|expect \"⚠️ 存档只能读取，无法写入（磁盘已满或只读？）：这次游戏的进度不会保存\"|look|tap \"开始冒险\"|wait-scene \"1TabMain\"|wait 0.5|expect \"4321\"" \
        $offline
    stored store_full PCPlayerData5 '"gold":4321'
fi

# A read-only disk with no lock file: the game starts all the same (it writes nothing there, so no other game can mix
# saves with it), reads the record and says that nothing will be saved.
if tmpfs store_read_only 2m 1000; then
    cp -a "$work/good/." "$work/store_read_only/"
    mount -o remount,ro "$work/store_read_only"
    # shellcheck disable=SC2086
    play store_read_only "wait 1.5|expect \"⚠️ 存档只能读取，无法写入（磁盘已满或只读？）：这次游戏的进度不会保存\"|look|tap \"开始冒险\"|wait-scene \"1TabMain\"|wait 0.5|expect \"4321\"" \
        $offline
    stored store_read_only PCPlayerData5 '"gold":4321'
fi

# A nearly full disk: the store opens, then the saves fail, and the player is told while they do.
if tmpfs store_nearly_full 2m 1000; then
    cp -a "$work/good/." "$work/store_nearly_full/"
    fill "$work/store_nearly_full" 48
    # shellcheck disable=SC2086
    play store_nearly_full "login|wait-scene \"1TabMain\"|wait 1|expect \"⚠️ 进度保存失败（磁盘已满？）：请腾出空间，游戏会一直再试\"|look" \
        $offline
    stored store_nearly_full PCPlayerData5 '"gold":4321'
fi

# Folders where the game's files should be: each is unreadable data, and the game plays on without a fault.
for file in settings.txt local_store_account.txt stages2.txt CurrentUser.txt userList.txt; do
    name=folder_$(echo "$file" | tr '.' '_')
    mkdir -p "$work/$name/$file"
    notice=
    [ "$file" = settings.txt ] &&
        notice='|expect "⚠️ 设置文件无法读取，已另存为数据文件夹里的 settings.txt.damaged-1，这次使用默认设置"|look'
    # shellcheck disable=SC2086
    play "$name" "wait 1.5$notice|login|wait 2" $offline
done
present folder_settings_txt settings.txt.damaged-1

# The game's own server finds no database of its own: junk, a folder, another program's database. Each is kept aside,
# a new one made, and the player told; the old one is still there as it was.
mkdir -p "$work/server_junk" && head -c 65536 /dev/urandom >"$work/server_junk/server.db"
mkdir -p "$work/server_folder/server.db"
mkdir -p "$work/server_other_program"
python3 -c 'import sqlite3, sys
c = sqlite3.connect(sys.argv[1]); c.execute("create table ladder (id integer, note text)")
c.execute("insert into ladder values (1, \"mine\")"); c.commit()' "$work/server_other_program/server.db"
for name in server_junk server_folder server_other_program; do
    play $name "wait 1.5|expect \"⚠️ 对战服务器的数据无法读取，已另存为数据文件夹里的 server.db.damaged-1，已换上新的数据\"|look"
    present $name server.db.damaged-1
done
# A database of a newer game (written with a log, as the server writes) is no junk: it stays as it is, and the player
# is told that versus cannot start.
mkdir -p "$work/server_newer"
python3 -c 'import sqlite3, sys
c = sqlite3.connect(sys.argv[1]); c.execute("pragma journal_mode = wal")
c.execute("create table setting (key text primary key, value text not null)")
c.execute("insert into setting values (\"schema\", \"99\")"); c.commit(); c.close()' "$work/server_newer/server.db"
cp "$work/server_newer/server.db" "$work/server_newer.db"
play server_newer "wait 1.5|expect \"⚠️ 对战服务器无法启动（数据来自更新的版本，或磁盘出错）：对战暂时不能进行，原数据保持不动\"|look"
cmp -s "$work/server_newer/server.db" "$work/server_newer.db" || fail server_newer "the newer database was changed"
python3 -c 'import sqlite3, sys
assert sqlite3.connect(sys.argv[1]).execute("select note from ladder").fetchall() == [("mine",)]' \
    "$work/server_other_program/server.db.damaged-1" 2>/dev/null || fail server_other_program "the database as it was is not kept"

# A record whose numbers the game cannot use: held to its ranges, the text as it was kept aside.
cp -a "$work/extreme" "$work/record_extreme"
# shellcheck disable=SC2086
play record_extreme "wait 1.5|expect \"⚠️ 存档里有超出范围的数值，已修正，原存档另存备份\"|look|tap \"开始冒险\"|wait-scene \"1TabMain\"|wait 0.5|expect \"开始战斗\"|dump" \
    $offline
grep -q '^text "[^"]*-2147483648' "$work/record_extreme.out" && fail record_extreme "a wrapped number on screen"
grep -qF '"gold":2147483647' "$work/record_extreme/PCPlayerData5.txt.damaged-1" 2>/dev/null ||
    fail record_extreme "the record as it was is not kept"

# A settings file that begins with a byte-order mark, a setting given before the script's name, and the wipe that
# says what it did.
mkdir -p "$work/settings_bom" && printf '\357\273\277developer = true\n' >"$work/settings_bom/settings.txt"
# shellcheck disable=SC2086
play settings_bom "wait 1.5|tap \"重新开始\"|tap \"抹掉全部进度\"|expect \"已抹掉全部进度，开始新的存档\"|look" $offline
printf 'wait 1.5\nexpect "重新开始"\n' >"$work/set_first.play"
# shellcheck disable=SC2086
timeout 60 "$drive" --data-dir "$work/set_first" $offline --set developer=true "$work/set_first.play" >"$work/set_first.out" 2>&1 ||
    fail set_first "a setting before the script's name"

[ "$failures" -eq 0 ] || exit 1
echo "all cases passed"

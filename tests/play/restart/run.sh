#!/bin/sh
# Plays NAME.before, quits, starts the game again on the same data folder and plays NAME.after, which checks what
# the first run left saved. Lines "# driver: ARGS" in the first script add options to both runs; lines
# "# saved: TEXT" in the second name texts that its output (its `pref` lines) must hold.
# usage: run.sh DRIVER BEFORE AFTER DATA_FOLDER
driver=$1
before=$2
after=$3
data=$4
rm -rf "$data"
options=$(sed -n 's/^# driver: //p' "$before")
# shellcheck disable=SC2086
first=$("$driver" --seed 1 --data-dir "$data" "$before" $options 2>&1) || {
    echo "the first run failed:"
    echo "$first"
    exit 1
}
# shellcheck disable=SC2086
second=$("$driver" --seed 1 --data-dir "$data" "$after" $options 2>&1) || {
    echo "the run after the restart failed:"
    echo "$second"
    exit 1
}
sed -n 's/^# saved: //p' "$after" | while IFS= read -r wanted; do
    echo "$second" | grep -qF -- "$wanted" || {
        echo "after the restart the record lacks: $wanted"
        echo "$second"
        exit 1
    }
done || exit 1
echo "the record survived the restart"

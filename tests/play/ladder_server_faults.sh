#!/bin/sh
# The ladder against game servers that fail: down, hanging, answering rubbish or a line-up too short for a match, or
# a line-up that names what this game does not know; and a tournament field with one line-up torn. Each run must pass
# its script with no fault.
# usage: ladder_server_faults.sh DRIVE
drive=$1
here=$(dirname "$0")/ladder
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

# play NAME ADDRESS SCRIPT
play() {
    if ! timeout 120 "$drive" --set "server.address=$2" --seed 1 --data-dir "$work/$1" "$here/$3" >"$work/$1.out" 2>&1
    then
        echo "FAILED: $1"
        tail -5 "$work/$1.out"
        failures=$((failures + 1))
    fi
}

# with MODE NAME SCRIPT: against the fake server in that mode
with() {
    python3 "$here/fake_server.py" "$1" >"$work/port" &
    server=$!
    tries=0
    while [ ! -s "$work/port" ] && [ $tries -lt 50 ]; do sleep 0.1; tries=$((tries + 1)); done
    play "$2" "127.0.0.1:$(cat "$work/port")" "$3"
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    server=
    : >"$work/port"
}

play down 127.0.0.1:9 failed_search.script
with rubbish rubbish failed_search.script
with short short failed_search.script
with strange strange strange_lineup.script
with hang hang failed_search.script
with torn torn torn_field.script
exit $failures

#!/bin/sh
# The game refuses what it cannot run with: each case must end with one line on standard error that names the
# problem, and a non-zero exit.
# usage: bad_input.sh GAME
game=$1
work=$(mktemp -d)
holder=
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

# refused WHAT PATTERN COMMAND...
refused() {
    what=$1
    pattern=$2
    shift 2
    timeout 20 "$@" >"$work/out" 2>"$work/err"
    code=$?
    lines=$(grep -c . "$work/err")
    if [ "$code" -eq 0 ] || [ "$code" -eq 124 ] || [ "$lines" -ne 1 ] || ! grep -q -e "$pattern" "$work/err"; then
        echo "FAILED: $what (exit $code, $lines line(s) on standard error):"
        cat "$work/err"
        failures=$((failures + 1))
    fi
}

export SDL_VIDEODRIVER=dummy
refused "an unknown option" "not expected: --bogus" "$game" --bogus
refused "a seed that is not a number" "seed" "$game" --seed many
refused "a setting without a value" "expected key" "$game" --data-dir "$work/a" --set nonsense
refused "an unknown setting" "unknown setting" "$game" --data-dir "$work/a" --set no.such.setting=1
touch "$work/file"
refused "a data folder that cannot be made" "cannot make the data folder" "$game" --data-dir "$work/file/inside"
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s/fonts</cachedir></fontconfig>\n' "$work" >"$work/fonts.conf"
refused "missing fonts" "is not installed" env FONTCONFIG_FILE="$work/fonts.conf" "$game" --data-dir "$work/b"
refused "no display" "no display" env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" \
    "$game" --data-dir "$work/c"

# A second game on a folder that a running game holds.
"$game" --data-dir "$work/held" >/dev/null 2>&1 &
holder=$!
tries=0
while [ ! -e "$work/held/preferences.db" ] && [ "$tries" -lt 100 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
refused "a second game on the same data folder" "another game" "$game" --data-dir "$work/held"

[ "$failures" -eq 0 ]

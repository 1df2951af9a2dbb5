#!/bin/sh
# Every program and script answers --help with its usage and writes nothing: each built program of BUILD_DIR
# (zorvak*) and each script of the source tree that a developer runs (the executables at the top and under tools/)
# must exit 0 with some text on standard output, and leave no file behind, neither where it ran nor in the tree.
#
#   tests/play/help_writes_nothing.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run" "$work/home" "$work/out"
touch "$work/marker"
# The interpreter's byte-code cache is not the script's doing.
export PYTHONDONTWRITEBYTECODE=1 HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"

commands=$(
    find "$build" -maxdepth 1 -type f -perm -u+x -name 'zorvak*'
    find "$root" -maxdepth 1 -type f -perm -u+x -name '*.sh'
    find "$root/tools" -type f -perm -u+x
)
failed=0
count=0
for command in $commands; do
    count=$((count + 1))
    name=${command#"$root/"}
    out="$work/out/$count"
    if ! (cd "$work/run" && timeout 60 "$command" --help >"$out" 2>"$out.err" </dev/null); then
        echo "$name --help failed:" && cat "$out.err"
        failed=1
    elif [ ! -s "$out" ]; then
        echo "$name --help printed no usage"
        failed=1
    fi
    left=$(find "$work/run" "$work/home" -newer "$work/marker" ! -path "$work/run" ! -path "$work/home")
    if [ -n "$left" ]; then
        echo "$name --help wrote: $left"
        failed=1
        rm -rf "$work/run"/* "$work/run"/.[!.]* "$work/home"/* "$work/home"/.[!.]* 2>/dev/null || true
    fi
done
written=$(find "$root" -path "$root/build" -prune -o -path "$root/.git" -prune -o -newer "$work/marker" -type f -print)
if [ -n "$written" ]; then
    echo "written in the source tree: $written"
    failed=1
fi
echo "$count programs and scripts asked for --help"
exit $failed

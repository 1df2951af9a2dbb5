#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: see ./play.sh --help.
#
#   ./play.sh [GAME OPTIONS...]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
    sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"
    # The game's own options, once it is built; nothing is installed or built for the help.
    [ ! -x "$root/build/release/zorvak" ] || exec "$root/build/release/zorvak" --help
    exit 0
fi

"$root/tools/install-packages"
(
    cd "$root"
    cmake --preset release --log-level=WARNING >/dev/null
    cmake --build --preset release --target zorvak
)
exec "$root/build/release/zorvak" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: see ./play.sh --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install-packages"
(
    cd "$root"
    cmake --preset release --log-level=WARNING >/dev/null
    cmake --build --preset release --target zorvak
)
exec "$root/build/release/zorvak" "$@"

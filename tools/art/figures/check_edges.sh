#!/usr/bin/env bash
# Lists the figure pieces whose drawing runs into the edge of their box, where the loader cuts it off.
#
#   tools/art/figures/check_edges.sh
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
tool="$root/build/art/svg_render"
[ -x "$tool" ] || gcc -O2 -o "$tool" "$root/tools/art/svg_render.c" $(pkg-config --cflags --libs SDL2_image)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
faults=0
while IFS= read -r -d '' svg; do
    "$tool" "$svg" "$work/piece.png" 1
    read -r w h x y <<<"$(convert "$work/piece.png" -alpha extract -threshold 10% -format '%[fx:w] %[fx:h]' info: ) $(convert "$work/piece.png" -alpha extract -threshold 10% -trim -format '%X %Y' info: | tr -d '+')"
    geometry="$(convert "$work/piece.png" -alpha extract -threshold 10% -trim -format '%w %h' info:)"
    read -r tw th <<<"$geometry"
    if [ "$x" -le 0 ] || [ "$y" -le 0 ] || [ $((x + tw)) -ge "$w" ] || [ $((y + th)) -ge "$h" ]; then
        echo "${svg#"$root"/assets/pictures/}: drawn to the edge"
        faults=$((faults + 1))
    fi
done < <(find "$root/assets/pictures/figures" -name '*.svg' -not -name shadow.svg -print0 | sort -z)
echo "$faults pieces touch their edge"

#!/usr/bin/env bash
# Renders every figure in its idle, run, attack and death poses, plus a small idle at 60 px, to one labelled PNG,
# with the game's own SVG loader.
#
#   tools/art/figures/figure_sheet.sh OUT.png [COLUMNS]
#
# Needs the built program build/dev/zorvak-figure-poses.
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
out="${1:?output PNG}"
columns="${2:-2}"
font=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc

tool="$root/build/art/svg_render"
if [ ! -x "$tool" ] || [ "$root/tools/art/svg_render.c" -nt "$tool" ]; then
    mkdir -p "$(dirname "$tool")"
    # shellcheck disable=SC2046
    gcc -O2 -o "$tool" "$root/tools/art/svg_render.c" $(pkg-config --cflags --libs SDL2_image)
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$root/build/dev/zorvak-figure-poses" "$root/assets/pictures" "$work" >/dev/null
tiles=()
for svg in "$work"/*.svg; do
    png="${svg%.svg}.png"
    "$tool" "$svg" "$png" 1
    tiles+=(-label "$(cat "${svg%.svg}.txt")" "$png")
done
montage -font "$font" -pointsize 14 -background '#8C8494' -fill '#FFFFFF' \
    "${tiles[@]}" -tile "${columns}x" -geometry '+6+4' "PNG8:$out"
echo "$out: ${#tiles[@]} figures"

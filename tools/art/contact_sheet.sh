#!/usr/bin/env bash
# Renders every SVG under a folder to one labelled PNG contact sheet, using the
# game's own SVG loader, so the art can be reviewed at the size it is shown.
#
#   tools/art/contact_sheet.sh FOLDER OUT.png [CELL] [COLUMNS]
#
# CELL is the edge of one tile in pixels (default 128); pictures are scaled to
# fit it, keeping their proportions. Tiles sit on a mid grey so that both light
# and dark art can be read.
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
folder="${1:?folder of SVG pictures}"
out="${2:?output PNG}"
cell="${3:-128}"
columns="${4:-8}"
font=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc

tool="$root/build/art/svg_render"
if [ ! -x "$tool" ] || [ "$here/svg_render.c" -nt "$tool" ]; then
    mkdir -p "$(dirname "$tool")"
    # shellcheck disable=SC2046
    gcc -O2 -o "$tool" "$here/svg_render.c" $(pkg-config --cflags --libs SDL2_image)
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tiles=()
index=0
while IFS= read -r -d '' svg; do
    label="${svg#"$folder"/}"
    label="${label%.svg}"
    natural="$(grep -o 'width="[0-9.]*"' "$svg" | head -1 | tr -dc '0-9.')"
    naturalHeight="$(grep -o 'height="[0-9.]*"' "$svg" | head -1 | tr -dc '0-9.')"
    scale="$(awk -v c="$cell" -v w="$natural" -v h="$naturalHeight" \
        'BEGIN { m = (w > h ? w : h); s = c / m; if (s > 2) s = 2; print s }')"
    png="$work/$(printf '%04d' "$index").png"
    "$tool" "$svg" "$png" "$scale"
    tiles+=(-label "$label" "$png")
    index=$((index + 1))
done < <(find "$folder" -name '*.svg' -print0 | sort -z)

[ "$index" -gt 0 ] || { echo "no SVG under $folder" >&2; exit 1; }
montage -font "$font" -pointsize 11 -background '#8C8494' -fill '#FFFFFF' \
    "${tiles[@]}" -tile "${columns}x" -geometry "${cell}x${cell}+8+8" "$out"
echo "$out: $index pictures"

#!/usr/bin/env python3
"""The deployment veils of the five versus maps.

While the player places heroes, the half of the map that belongs to the
opponent lies under a veil: the map's own colours, hatched, with a row of
stakes and a rope along the centre line. One picture per map covers the right
half (20.5 x 25 world units, drawn at 96 pixels a unit); its mirror image
covers the left half.

    tools/art/maps/deploy_blocks.py      # writes maps/versus/<key>/deploy_block(_left).svg
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "pictures", "maps", "versus"))
OUTLINE = "#2A1E2E"
WIDTH, HEIGHT = 20.5, 25
PIXELS_PER_UNIT = 96

# veil, hatch, stake, stake highlight, rope: each map its own
PALETTES = {
    "新地图": ("#B8543E", "#749752", "#8A5A34", "#B07A48", "#E8D7A8"),
    "巨神遗迹": ("#9C5A3C", "#84805E", "#7E7462", "#A59C86", "#D8C9A0"),
    "密林": ("#8E4A36", "#505C3A", "#6A4A2C", "#8C6A44", "#C9B98A"),
    "海岛": ("#C8644A", "#D4BE8A", "#8A6A44", "#B48E60", "#F2E6C4"),
    "石林": ("#A0584A", "#7A7874", "#6E6A66", "#9A9690", "#DCD4C4"),
}


def num(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return text if text not in ("", "-0") else "0"


def clip(polygon, inside, cross):
    out = []
    for i, point in enumerate(polygon):
        prev = polygon[i - 1]
        if inside(point):
            if not inside(prev):
                out.append(cross(prev, point))
            out.append(point)
        elif inside(prev):
            out.append(cross(prev, point))
    return out


def clipped(polygon):
    """The part of a polygon inside the picture, so that nothing is drawn past its edges."""

    def at_x(limit):
        return lambda a, b: (limit, a[1] + (b[1] - a[1]) * (limit - a[0]) / (b[0] - a[0]))

    def at_y(limit):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (limit - a[1]) / (b[1] - a[1]), limit)

    for inside, cross in ((lambda p: p[0] >= 0, at_x(0)), (lambda p: p[0] <= WIDTH, at_x(WIDTH)),
                          (lambda p: p[1] >= 0, at_y(0)), (lambda p: p[1] <= HEIGHT, at_y(HEIGHT))):
        polygon = clip(polygon, inside, cross)
        if not polygon:
            return []
    return polygon


def hatch(colour):
    parts = []
    step = 1.6
    x = -HEIGHT
    while x < WIDTH:
        band = clipped([(x, HEIGHT), (x + HEIGHT, 0), (x + HEIGHT + 0.45, 0), (x + 0.45, HEIGHT)])
        if len(band) >= 3:
            parts.append("M" + " L".join(f"{num(px)} {num(py)}" for px, py in band) + " Z")
        x += step
    return f'<path d="{" ".join(parts)}" fill="{colour}" opacity="0.35"/>'


def stakes(stake, light, rope):
    parts = []
    y = 1.25
    tops = []
    while y < HEIGHT:
        tops.append(y)
        y += 2.5
    rope_d = " ".join(f"M0.5 {num(a)} Q0.95 {num((a + b) / 2 + 0.5)} 0.5 {num(b)}" for a, b in zip(tops, tops[1:]))
    parts.append(f'<path d="{rope_d}" fill="none" stroke="{OUTLINE}" stroke-width="0.2" stroke-linecap="round"/>')
    parts.append(f'<path d="{rope_d}" fill="none" stroke="{rope}" stroke-width="0.1" stroke-linecap="round"/>')
    for top in tops:
        parts.append(f'<ellipse cx="0.55" cy="{num(top + 0.62)}" rx="0.42" ry="0.14" fill="{OUTLINE}" opacity="0.25"/>')
        parts.append(f'<rect x="0.28" y="{num(top - 0.55)}" width="0.5" height="1.2" rx="0.12" fill="{stake}" '
                     f'stroke="{OUTLINE}" stroke-width="0.08"/>')
        parts.append(f'<rect x="0.36" y="{num(top - 0.45)}" width="0.14" height="0.9" rx="0.06" fill="{light}"/>')
    return "".join(parts)


def picture(palette, mirrored):
    veil, hatch_colour, stake, light, rope = palette
    w, h = num(WIDTH), num(HEIGHT)
    body = (
        f'<path d="M0 0 H{w} V{h} H0 Z" fill="{veil}" opacity="0.26"/>\n'
        f"{hatch(hatch_colour)}\n"
        f'<path d="M0.3 0.3 H{num(WIDTH - 0.3)} V{num(HEIGHT - 0.3)} H0.3 Z" fill="none" stroke="{OUTLINE}" '
        f'stroke-width="0.14" stroke-dasharray="0.8 0.5" opacity="0.5"/>\n'
        f"{stakes(stake, light, rope)}\n"
    )
    if mirrored:
        body = f'<g transform="translate({w} 0) scale(-1 1)">\n{body}</g>\n'
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(WIDTH * PIXELS_PER_UNIT)}" '
        f'height="{round(HEIGHT * PIXELS_PER_UNIT)}" viewBox="0 0 {w} {h}">\n{body}</svg>\n'
    )


def main():
    for key, palette in PALETTES.items():
        folder = os.path.join(OUT, key)
        os.makedirs(folder, exist_ok=True)
        for name, mirrored in (("deploy_block", False), ("deploy_block_left", True)):
            with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as out:
                out.write(picture(palette, mirrored))


if __name__ == "__main__":
    if "--help" in sys.argv[1:] or "-h" in sys.argv[1:]:
        print(__doc__.strip())
        sys.exit(0)
    main()

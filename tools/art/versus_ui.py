#!/usr/bin/env python3
"""Pictures of the versus screens: the level frames of skill cards, the
selection ring, the matchmaking backdrops and the opponents' flags.

    tools/art/versus_ui.py      # writes them under assets/pictures/
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "pictures"))
OUTLINE = "#2A1E2E"


def write(path, width, height, body):
    full = os.path.join(ROOT, path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                  f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def frames():
    colours = {1: ("#9FB3C4", "#C9D6E0"), 2: ("#5E9BE0", "#9CC4F0"), 3: ("#C77DE6", "#E2B6F4")}
    for level, (base, light) in colours.items():
        # The super frames ("...S") are the shop's pictures.
        for super_mark in ("",):
            gold = super_mark == "S"
            rim = "#F5B83D" if gold else base
            body = (f'<rect x="6" y="6" width="116" height="116" rx="18" fill="none" stroke="{OUTLINE}" stroke-width="12"/>'
                    f'<rect x="6" y="6" width="116" height="116" rx="18" fill="none" stroke="{rim}" stroke-width="7"/>'
                    f'<path d="M18 14 H72" stroke="{light}" stroke-width="4" stroke-linecap="round"/>')
            for i in range(level):
                cx = 64 - (level - 1) * 14 + i * 28
                body += (f'<path d="M{cx} 104 l9 9 l-9 9 l-9 -9 Z" fill="{rim}" stroke="{OUTLINE}" stroke-width="3"/>')
            write(f"UI/fight/skill_bg_lv{level}{super_mark}", 128, 128, body + "\n")


def ring():
    body = ('<ellipse cx="96" cy="48" rx="88" ry="38" fill="none" stroke="#2A1E2E" stroke-width="12" opacity="0.6"/>'
            '<ellipse cx="96" cy="48" rx="88" ry="38" fill="none" stroke="#F5B83D" stroke-width="7"/>'
            '<ellipse cx="96" cy="48" rx="70" ry="28" fill="#F5B83D" opacity="0.18"/>\n')
    write("UI/fight/select_ring", 192, 96, body)


def _mix(a, b, t):
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(pa, pb))


def _cloud(cx, cy, scale, colour):
    d = "M-110 30 Q-100 -10 -50 0 Q-30 -50 20 -30 Q60 -60 100 -10 Q140 0 130 30 Z"
    return (f'<g transform="translate({cx} {cy}) scale({scale})"><path d="{d}" fill="{colour}" '
            f'stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/></g>')


def _ridge(points, fill):
    d = "M" + " L".join(f"{x} {y}" for x, y in points) + " Z"
    return f'<path d="{d}" fill="{fill}" stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>'


def _arena_wall(stone, banners, index_of_sky=0):
    """The stone ring of the arena across the middle: battlements, dark gates and hanging banners."""
    top, bottom = 600, 780
    dark = _mix(stone, OUTLINE, 0.35)
    light = _mix(stone, "#FFFFFF", 0.25)
    parts = [f'<rect x="-10" y="{top}" width="1940" height="{bottom - top}" fill="{stone}" stroke="{OUTLINE}" stroke-width="6"/>',
             f'<rect x="-10" y="{top + 8}" width="1940" height="14" fill="{light}"/>']
    for x in range(0, 1920, 96):
        parts.append(f'<rect x="{x + 12}" y="{top - 40}" width="64" height="48" fill="{stone}" stroke="{OUTLINE}" stroke-width="5"/>')
        parts.append(f'<rect x="{x + 20}" y="{top - 32}" width="48" height="8" fill="{light}"/>')
    for row, y in enumerate(range(top + 44, bottom, 44)):
        parts.append(f'<path d="M0 {y} H1920" stroke="{dark}" stroke-width="4"/>')
        for x in range(row % 2 * 60, 1920, 120):
            parts.append(f'<path d="M{x} {y - 44} V{y}" stroke="{dark}" stroke-width="4"/>')
    for cx in (240, 960, 1680):
        parts.append(f'<path d="M{cx - 90} {bottom} V{top + 90} Q{cx} {top - 10} {cx + 90} {top + 90} V{bottom} Z" '
                     f'fill="{_mix(OUTLINE, stone, 0.25)}" stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>')
        parts.append(f'<path d="M{cx - 90} {top + 90} Q{cx} {top - 10} {cx + 90} {top + 90}" fill="none" '
                     f'stroke="{light}" stroke-width="6"/>')
    for i, cx in enumerate((600, 1320)):
        colour = banners[i % len(banners)]
        parts.append(f'<path d="M{cx - 64} {top + 4} H{cx + 64} V{top + 150} L{cx} {top + 120} L{cx - 64} {top + 150} Z" '
                     f'fill="{colour}" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>')
        parts.append(f'<path d="M{cx - 48} {top + 20} V{top + 120}" stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="8"/>')
        parts.append(_medallion(cx, top + 62, 34, colour))
        parts.append(f'<g transform="translate({cx} {top + 62}) scale(0.72) translate({-cx} {-(top + 62)})">'
                     f'{_emblem((index_of_sky + i) % 7, cx, top + 62)}</g>')
    return "".join(parts)


def backdrops():
    """The matchmaking backdrops: the arena's outer wall under nine skies, at full colour: the panels and the intro
    strip over it carry their own wood and veil."""
    skies = [
        # sky, horizon, sun, far hills, stone, ground, banners
        ("#6FA8DC", "#CFE4F2", "#FFF3CF", "#8FA3C8", "#B9A68C", "#C9A36B", ("#E05A4E", "#4C9BE8")),
        ("#8E6AA0", "#F0B48A", "#FFE0A0", "#7A6A94", "#A8907E", "#B88E5E", ("#F5B83D", "#9A6AD0")),
        ("#4E8AA8", "#BFE0E0", "#FFF6E2", "#6E98A4", "#A9B0A0", "#A8A070", ("#5EAE62", "#E05A4E")),
        ("#D07A5A", "#F6C88A", "#FFE7A8", "#A06A5A", "#B58C72", "#C08A58", ("#4C9BE8", "#F5B83D")),
        ("#34405E", "#6A7AA2", "#E8EEF8", "#4A5878", "#7E8494", "#7E7460", ("#E05A4E", "#4EB0B0")),
        ("#86B86A", "#E4F0C0", "#FFF3CF", "#7FA068", "#B4AC8C", "#B89A64", ("#E08A3E", "#4C9BE8")),
        ("#A05A5A", "#F0A888", "#FFD8A0", "#8A5A5A", "#A88878", "#B0805A", ("#F5B83D", "#5EAE62")),
        ("#5A78AA", "#B8CCE8", "#FFF6E2", "#6C84AC", "#A8A4A0", "#A89070", ("#9A6AD0", "#F5B83D")),
        ("#B8A070", "#F4E2B0", "#FFF3CF", "#9A8A62", "#B8A080", "#C0A070", ("#4EB0B0", "#E05A4E")),
    ]
    for index, (sky, horizon, sun, far, stone, ground, banners) in enumerate(skies):
        sun_x = 320 + index * 160
        parts = [
            f'<rect width="1920" height="1080" fill="{sky}"/>',
            f'<rect y="300" width="1920" height="320" fill="{horizon}" opacity="0.25"/>',
            f'<rect y="440" width="1920" height="180" fill="{horizon}" opacity="0.25"/>',
            f'<circle cx="{sun_x}" cy="230" r="130" fill="{sun}" opacity="0.3"/>',
            f'<circle cx="{sun_x}" cy="230" r="84" fill="{sun}" stroke="{OUTLINE}" stroke-width="5"/>',
            f'<circle cx="{sun_x - 24}" cy="206" r="24" fill="#FFFFFF" opacity="0.5"/>',
        ]
        for k, (cx, cy, s) in enumerate([(260, 150, 1.0), (780, 90, 0.8), (1260, 180, 1.2), (1760, 110, 0.8)]):
            parts.append(_cloud(cx + (index * 70 + k * 40) % 160, cy, s, _mix("#FFF6E2", sky, 0.15)))
        parts.append(_ridge([(0, 520), (200, 400), (380, 470), (560, 360), (760, 460), (940, 380), (1160, 480),
                             (1360, 370), (1560, 460), (1740, 390), (1920, 470), (1920, 640), (0, 640)], far))
        parts.append(_ridge([(560, 360), (610, 404), (580, 400), (540, 414), (520, 392)], "#F6F1E6"))
        parts.append(_ridge([(1360, 370), (1410, 416), (1376, 410), (1340, 424), (1318, 402)], "#F6F1E6"))
        parts.append(_arena_wall(stone, banners, index))
        parts.append(f'<rect x="-10" y="780" width="1940" height="310" fill="{ground}" stroke="{OUTLINE}" stroke-width="6"/>')
        parts.append(f'<ellipse cx="960" cy="1000" rx="1100" ry="170" fill="{_mix(ground, "#FFFFFF", 0.18)}"/>')
        for x, y, r in [(180, 850, 22), (520, 920, 16), (1420, 880, 20), (1760, 940, 18), (980, 840, 14)]:
            parts.append(f'<ellipse cx="{x}" cy="{y}" rx="{r * 1.6:.0f}" ry="{r}" fill="{_mix(ground, OUTLINE, 0.3)}" '
                         f'stroke="{OUTLINE}" stroke-width="4"/>')
        write(f"UI/findbattle_bg/{index}", 1920, 1080, "".join(parts) + "\n")


def _star_path(cx, cy, outer, inner, points=5):
    import math
    d = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = math.pi * k / points - math.pi / 2
        d.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M" + " L".join(d) + " Z"


def _medallion(cx, cy, r, face):
    """The round plate an emblem sits on: a rim of the flag's colour darkened, a face, a highlight at the top."""
    rim = _mix(face, OUTLINE, 0.45)
    return (f'<circle cx="{cx}" cy="{cy + 4}" r="{r}" fill="{OUTLINE}" opacity="0.35"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{rim}" stroke="{OUTLINE}" stroke-width="5"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 8}" fill="#FFF6E2"/>'
            f'<path d="M{cx - r + 14} {cy - 6} A{r - 14} {r - 14} 0 0 1 {cx + r - 14} {cy - 6}" fill="none" '
            f'stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"/>')


def _emblem(index, cx, cy):
    """Seven emblems, one for each flag: crown, star, crossed swords, leaf, paw, flame and moon."""
    gold, gold_dark, silver, silver_dark = "#F5B83D", "#C98A1E", "#D8DEE6", "#9AA4B2"
    o = OUTLINE
    if index == 0:
        return (f'<path d="M{cx - 26} {cy + 16} L{cx - 30} {cy - 14} L{cx - 14} {cy - 2} L{cx} {cy - 22} L{cx + 14} {cy - 2} '
                f'L{cx + 30} {cy - 14} L{cx + 26} {cy + 16} Z" fill="{gold}" stroke="{o}" stroke-width="5" stroke-linejoin="round"/>'
                f'<rect x="{cx - 26}" y="{cy + 10}" width="52" height="10" fill="{gold_dark}" stroke="{o}" stroke-width="4"/>'
                f'<circle cx="{cx}" cy="{cy + 2}" r="5" fill="#E05A4E" stroke="{o}" stroke-width="3"/>')
    if index == 1:
        return (f'<path d="{_star_path(cx, cy + 2, 28, 12)}" fill="{gold}" stroke="{o}" stroke-width="5" stroke-linejoin="round"/>'
                f'<path d="{_star_path(cx, cy + 2, 12, 5)}" fill="#FFE9A8"/>')
    if index == 2:
        blade = (f'<path d="M{cx - 22} {cy - 22} L{cx + 18} {cy + 18}" stroke="{o}" stroke-width="13" stroke-linecap="round"/>'
                 f'<path d="M{cx - 22} {cy - 22} L{cx + 18} {cy + 18}" stroke="{silver}" stroke-width="6" stroke-linecap="round"/>'
                 f'<path d="M{cx + 8} {cy + 20} L{cx + 20} {cy + 8}" stroke="{o}" stroke-width="9" stroke-linecap="round"/>'
                 f'<path d="M{cx + 8} {cy + 20} L{cx + 20} {cy + 8}" stroke="{gold}" stroke-width="4" stroke-linecap="round"/>')
        return (blade + f'<g transform="matrix(-1 0 0 1 {2 * cx} 0)">{blade}</g>'
                f'<circle cx="{cx}" cy="{cy}" r="5" fill="{silver_dark}" stroke="{o}" stroke-width="3"/>')
    if index == 3:
        return (f'<path d="M{cx} {cy - 26} C{cx + 26} {cy - 12} {cx + 22} {cy + 16} {cx} {cy + 24} '
                f'C{cx - 22} {cy + 16} {cx - 26} {cy - 12} {cx} {cy - 26} Z" fill="#5EAE62" stroke="{o}" stroke-width="5"/>'
                f'<path d="M{cx} {cy - 18} V{cy + 28}" stroke="{o}" stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M{cx} {cy - 2} L{cx + 10} {cy - 10} M{cx} {cy + 10} L{cx - 10} {cy + 2}" stroke="{o}" '
                f'stroke-width="3" stroke-linecap="round"/>')
    if index == 4:
        toes = "".join(f'<ellipse cx="{cx + dx}" cy="{cy + dy}" rx="6" ry="8" fill="#8A5A34" stroke="{o}" stroke-width="4"/>'
                       for dx, dy in ((-18, -8), (-7, -18), (7, -18), (18, -8)))
        return (toes + f'<path d="M{cx - 16} {cy + 14} C{cx - 16} {cy - 2} {cx + 16} {cy - 2} {cx + 16} {cy + 14} '
                f'C{cx + 16} {cy + 24} {cx - 16} {cy + 24} {cx - 16} {cy + 14} Z" fill="#8A5A34" stroke="{o}" stroke-width="4"/>')
    if index == 5:
        return (f'<path d="M{cx} {cy - 28} C{cx + 8} {cy - 12} {cx + 24} {cy - 6} {cx + 20} {cy + 10} C{cx + 18} {cy + 22} '
                f'{cx + 8} {cy + 26} {cx} {cy + 26} C{cx - 8} {cy + 26} {cx - 20} {cy + 20} {cx - 20} {cy + 8} '
                f'C{cx - 20} {cy - 4} {cx - 10} {cy - 10} {cx} {cy - 28} Z" fill="#E08A3E" stroke="{o}" stroke-width="5"/>'
                f'<path d="M{cx} {cy - 4} C{cx + 10} {cy + 6} {cx + 8} {cy + 20} {cx} {cy + 20} C{cx - 8} {cy + 20} '
                f'{cx - 10} {cy + 8} {cx} {cy - 4} Z" fill="{gold}"/>')
    return (f'<path d="M{cx + 6} {cy - 26} A26 26 0 1 0 {cx + 6} {cy + 26} A20 20 0 1 1 {cx + 6} {cy - 26} Z" '
            f'fill="{silver}" stroke="{o}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="{_star_path(cx + 14, cy - 4, 9, 4)}" fill="{gold}" stroke="{o}" stroke-width="3"/>')


def flags():
    colours = ["#E05A4E", "#4C9BE8", "#F5B83D", "#5EAE62", "#9A6AD0", "#E08A3E", "#4EB0B0"]
    for index, colour in enumerate(colours):
        shade = _mix(colour, OUTLINE, 0.3)
        body = ('<rect x="24" y="16" width="14" height="300" rx="6" fill="#8A5A34" stroke="#2A1E2E" stroke-width="5"/>'
                '<circle cx="31" cy="16" r="10" fill="#F5B83D" stroke="#2A1E2E" stroke-width="4"/>'
                f'<path d="M38 32 H214 L190 130 L214 228 H38 Z" fill="{colour}" stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>'
                f'<path d="M38 196 H200 L214 228 H38 Z" fill="{shade}"/>'
                f'<path d="M38 32 H214 L190 130 L214 228 H38 Z" fill="none" stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>'
                '<path d="M46 40 H190" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="6" stroke-linecap="round"/>'
                f"{_medallion(120, 128, 46, colour)}{_emblem(index, 120, 128)}\n")
        write(f"UI/旗帜/{index}", 240, 320, body)


if __name__ == "__main__":
    if "--help" in sys.argv[1:] or "-h" in sys.argv[1:]:
        print(__doc__.strip())
        sys.exit(0)
    frames()
    ring()
    backdrops()
    flags()

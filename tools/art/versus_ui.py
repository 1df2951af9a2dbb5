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


def _arena_wall(stone, banners):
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
        parts.append(f'<circle cx="{cx}" cy="{top + 62}" r="24" fill="#FFF6E2" stroke="{OUTLINE}" stroke-width="5"/>')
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
        parts.append(_arena_wall(stone, banners))
        parts.append(f'<rect x="-10" y="780" width="1940" height="310" fill="{ground}" stroke="{OUTLINE}" stroke-width="6"/>')
        parts.append(f'<ellipse cx="960" cy="1000" rx="1100" ry="170" fill="{_mix(ground, "#FFFFFF", 0.18)}"/>')
        for x, y, r in [(180, 850, 22), (520, 920, 16), (1420, 880, 20), (1760, 940, 18), (980, 840, 14)]:
            parts.append(f'<ellipse cx="{x}" cy="{y}" rx="{r * 1.6:.0f}" ry="{r}" fill="{_mix(ground, OUTLINE, 0.3)}" '
                         f'stroke="{OUTLINE}" stroke-width="4"/>')
        write(f"UI/findbattle_bg/{index}", 1920, 1080, "".join(parts) + "\n")


def flags():
    colours = ["#E05A4E", "#4C9BE8", "#F5B83D", "#5EAE62", "#9A6AD0", "#E08A3E", "#4EB0B0"]
    for index, colour in enumerate(colours):
        emblem = [
            '<circle cx="120" cy="130" r="34" fill="#FFF6E2" stroke="#2A1E2E" stroke-width="5"/>',
            '<path d="M120 92 L132 122 L164 122 L138 140 L148 170 L120 152 L92 170 L102 140 L76 122 L108 122 Z" fill="#FFF6E2" stroke="#2A1E2E" stroke-width="5"/>',
            '<path d="M86 96 L154 164 M154 96 L86 164" stroke="#2A1E2E" stroke-width="16" stroke-linecap="round"/><path d="M86 96 L154 164 M154 96 L86 164" stroke="#FFF6E2" stroke-width="8" stroke-linecap="round"/>',
            '<path d="M120 90 L160 130 L120 170 L80 130 Z" fill="#FFF6E2" stroke="#2A1E2E" stroke-width="5"/>',
            '<path d="M84 150 L96 100 L120 128 L144 100 L156 150 Z" fill="#FFF6E2" stroke="#2A1E2E" stroke-width="5"/>',
            '<path d="M120 88 C150 110 150 150 120 172 C90 150 90 110 120 88 Z" fill="#FFF6E2" stroke="#2A1E2E" stroke-width="5"/>',
            '<path d="M90 100 H150 V160 H90 Z" fill="#FFF6E2" stroke="#2A1E2E" stroke-width="5"/>',
        ][index]
        body = ('<rect x="24" y="16" width="14" height="300" rx="6" fill="#8A5A34" stroke="#2A1E2E" stroke-width="5"/>'
                f'<path d="M38 32 H214 L190 130 L214 228 H38 Z" fill="{colour}" stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>'
                '<path d="M46 40 H190" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="6" stroke-linecap="round"/>'
                f"{emblem}\n")
        write(f"UI/旗帜/{index}", 240, 320, body)


if __name__ == "__main__":
    if "--help" in sys.argv[1:] or "-h" in sys.argv[1:]:
        print(__doc__.strip())
        sys.exit(0)
    frames()
    ring()
    backdrops()
    flags()

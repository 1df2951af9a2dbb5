#!/usr/bin/env python3
"""Pictures of the versus screens: the level frames of skill cards, the
selection ring, the matchmaking backdrops and the opponents' flags.

    tools/art/versus_ui.py      # writes them under assets/pictures/
"""

import os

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


def backdrops():
    skies = [("#3E5C8A", "#6E8FB8", "#4A6B3A"), ("#5A3E6E", "#8E6AA0", "#3E4A2E"), ("#2E4E5E", "#5E8898", "#4E5A3A"),
             ("#7A4A3A", "#B07A5A", "#5A4A32"), ("#34405E", "#5A6A92", "#3A5040"), ("#4E5E3A", "#86966A", "#3E4A2A"),
             ("#603A3A", "#9A6060", "#4A3A2A"), ("#3A4A6A", "#7088AA", "#2E3E2E"), ("#5A4E3A", "#8E8262", "#3E3A2A")]
    for index, (sky, glow, hill) in enumerate(skies):
        hills = (f'<path d="M0 720 Q240 560 520 660 Q800 760 1040 620 Q1320 480 1600 640 Q1780 720 1920 660 V1080 H0 Z" fill="{hill}"/>'
                 f'<path d="M0 860 Q360 740 760 840 Q1160 940 1520 820 Q1760 760 1920 820 V1080 H0 Z" fill="{OUTLINE}" opacity="0.35"/>')
        body = (f'<rect width="1920" height="1080" fill="{sky}"/>'
                f'<ellipse cx="{480 + index * 120}" cy="300" rx="520" ry="260" fill="{glow}" opacity="0.45"/>'
                f'{hills}\n')
        write(f"UI/findbattle_bg/{index}", 1920, 1080, body)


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
    frames()
    ring()
    backdrops()
    flags()

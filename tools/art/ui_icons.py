"""The small widget icons (64 × 64): currencies, counters and button glyphs.

They are the shared drawings of drawings.py at half size, drawn with a thicker
pen so that the outline keeps the weight of the rest of the theme.
"""

import drawings as draw
from svg import Pen, group
from theme import BLUE, GOLD, GREEN, PARCHMENT, RED, Picture

SMALL = 64
PEN = Pen(8)


def icon(name, parts):
    return Picture(f"ui/icon/{name}", SMALL, SMALL, [group(parts, transform="scale(0.5)")])


def all_pictures():
    return [
        icon("coin", [PEN.ground(64, 116, 40, 7), draw.coin_face(PEN, 64, 62, 50)]),
        icon("diamond", draw.diamond(PEN)),
        icon("energy", draw.bolt(PEN)),
        icon("action_point", draw.winged_boot(PEN, GREEN)),
        icon("heart", draw.heart(PEN)),
        icon("star", draw.star(PEN)),
        icon("star_empty", draw.star(PEN, "#8C8494")),
        icon("speed_x1", draw.speed(PEN, 1, GOLD)),
        icon("speed_x2", draw.speed(PEN, 2, "#F59A3D")),
        icon("pause", draw.pause(PEN, PARCHMENT)),
        icon("play", draw.play(PEN, GREEN)),
        icon("settings", draw.cog(PEN)),
        icon("music", draw.music_note(PEN, BLUE)),
        icon("chest", draw.chest(PEN)),
        icon("chest_open", draw.chest(PEN, open_=True, glow="#FFE9A0")),
        icon("sword", draw.sword(PEN)),
        icon("shield", draw.shield(PEN, BLUE, GOLD, boss=GOLD)),
        icon("scroll", draw.scroll(PEN, ink=RED)),
    ]

"""The small hero avatars (128 x 128): a hero's head on a round plate.

The heads are the figures' own head pieces, read from assets/pictures/figures,
so an avatar always matches its figure. The shared avatar of heroes without
one of their own is a plain hero crest.
"""

import os
import re

import drawings as draw
from svg import Pen, circle_d, group, shade
from theme import BLUE, GOLD, PARCHMENT, Picture

HERE = os.path.dirname(os.path.abspath(__file__))
FIGURES = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "pictures", "figures"))
PEN = Pen(6)
SIZE = 128
HEAD_BOX = 96


def plate(colour):
    return [
        PEN.ground(64, 120, 44, 6),
        PEN.blob(circle_d(64, 62, 56), colour, (56, 52), 0.9),
    ]


def head(figure):
    with open(os.path.join(FIGURES, figure, "head.svg"), encoding="utf-8") as source:
        text = source.read()
    view = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text)
    width, height = float(view.group(1)), float(view.group(2))
    inner = text[text.index(">", text.index("<svg")) + 1 : text.rindex("</svg>")]
    scale = HEAD_BOX / max(width, height)
    x = 64 - width * scale / 2
    y = 62 - height * scale / 2
    return group([inner], transform=f"translate({x:.2f} {y:.2f}) scale({scale:.4f})")


def avatar(number, parts):
    return Picture(f"0UI/Hero/Avatar/avatar@{number:02d}", SIZE, SIZE, parts)


def all_pictures():
    return [
        avatar(1, plate(shade(PARCHMENT, 0.1)) + [head("shadow_cat")]),
        avatar(2, plate(shade(PARCHMENT, 0.1)) + [head("mantis_knight")]),
        avatar(5, plate(BLUE) + [group(draw.star(PEN, GOLD), transform="translate(16 12) scale(0.75)")]),
    ]

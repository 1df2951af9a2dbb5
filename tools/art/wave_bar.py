"""The campaign fight's wave bar: the nodes of the waves (64 x 64).

A node is a round plate: grey once its wave is beaten, dark wood while it is
to come, gold for the wave being fought. Its mark is a tick for a beaten wave,
a sword for a wave to come, and a red star for the stage's last wave.
"""

import drawings as draw
from svg import OUTLINE, Pen, circle_d, group, light, shade
from theme import GOLD, GREEN, RED, WOOD, Picture

PEN = Pen(8)
FOLDER = "0UI/UI/冒险战斗"


def node(name, parts):
    return Picture(f"{FOLDER}/{name}", 64, 64, [group(parts, transform="scale(0.5)")])


def plate(colour, ring=None):
    parts = [PEN.blob(circle_d(64, 64, 54), colour, (58, 54), 0.88)]
    if ring:
        parts.insert(0, PEN.fill(circle_d(64, 64, 62), ring, opacity="0.55"))
    return parts


def tick():
    d = "M36 66 L56 86 L94 42"
    return [PEN.line(d, OUTLINE, 26), PEN.line(d, shade(GREEN, 0.2), 16), PEN.line("M36 63 L56 83 L94 39", GREEN, 10)]


def all_pictures():
    return [
        node("bgStage@0", plate("#9A948E")),
        node("bgStage@3", plate(light(WOOD, 0.25))),
        node("fightStage", plate(GOLD, ring="#FFE9A0")),
        node("icStage@0", tick()),
        node("icStage@1-1", [group(draw.sword(PEN), transform="translate(14 14) scale(0.78)")]),
        node("icStage@3", [group(draw.star(PEN, RED), transform="translate(10 8) scale(0.84)")]),
    ]

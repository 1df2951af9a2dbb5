#!/usr/bin/env python3
"""Writes the skill card icons (128 × 128) under assets/pictures/Icon/.

    tools/art/cards/make_cards.py            write every card icon
    tools/art/cards/make_cards.py --list     print the resource paths

Each card is a table row: its icon path and one or two motifs. A motif is one
drawing on the 128 canvas (a fireball, a hook, a bat ...). A card with one motif
shows it large; a second motif sits smaller at the lower right, as the thing
the first one does (a hammer with a stun star). A fusion card shows both of
its ingredients' motifs side by side inside the violet and gold fusion trim.
The card frame itself is drawn by the game around the icon.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import drawings as draw  # noqa: E402
from svg import (  # noqa: E402
    OUTLINE,
    WHITE,
    Pen,
    about,
    circle_d,
    document,
    ellipse_d,
    group,
    light,
    poly,
    rotate,
    rrect,
    shade,
    star_points,
    write,
)

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "pictures"))
SIZE = 128
PEN = Pen(5)

FIRE = "#F57A2E"
FLAME_CORE = "#FFD23F"
STEEL = "#C9D2DE"
WOOD = "#B8743E"
GOLD = "#F5B83D"
BLOOD = "#D8383E"
POISON = "#7CCB4E"
SHADOW = "#8A5BC8"
MAGIC = "#4C9BE8"
HEAL = "#5DBB4A"
STONE = "#9A928A"
ICE = "#8FD8F0"
FUSION_TRIM = "#A66BE0"


def turned(parts, angle, cx=64, cy=64):
    return group(parts, transform=rotate(angle, cx, cy))


# ----------------------------------------------------------------- motifs
# Each motif fills the middle of the 128 canvas, with no ground shadow.


def flame(pen, colour=FIRE, core=FLAME_CORE):
    outer = "M64 12 C74 34 100 44 98 78 C96 102 80 114 64 114 C44 114 28 100 30 76 C32 58 44 52 46 34 C56 44 58 54 58 60 C62 44 60 28 64 12 Z"
    inner = "M64 56 C72 70 82 78 80 94 C78 106 70 110 64 110 C56 110 48 104 48 92 C48 80 58 74 64 56 Z"
    return [pen.blob(outer, colour, (60, 70), 0.86), pen.solid(inner, core)]


def fireball(pen):
    tail = "M70 30 C50 24 26 14 8 18 C24 26 30 34 30 40 C18 40 10 46 4 54 C20 54 30 58 36 66 Z"
    return [
        pen.blob(tail, FIRE, (40, 40), 0.8, shade_colour=shade(FIRE, 0.2)),
        pen.blob(circle_d(76, 64, 34), FIRE, (68, 56), 0.82),
        pen.solid(circle_d(72, 60, 18), FLAME_CORE),
        pen.fill(ellipse_d(64, 52, 6, 4), WHITE),
    ]


def blade(pen, blade_colour=STEEL, angle=45):
    return draw.sword(pen, blade=blade_colour, angle=angle)[1:]


def arrow(pen, head=STEEL):
    shaft = "M14 114 L100 28"
    tip = poly([(112, 16), (84, 26), (94, 34), (102, 44)])
    return [
        pen.line(shaft, OUTLINE, 13),
        pen.line(shaft, WOOD, 5),
        pen.solid(poly([(14, 114), (10, 94), (22, 98), (30, 106), (34, 118)]), WHITE),
        pen.blob(tip, head, (96, 30), 0.75),
    ]


def crosshair(pen, colour=BLOOD):
    ring = circle_d(64, 64, 44)
    return [
        pen.line(ring, OUTLINE, 13),
        pen.line(ring, colour, 5),
        pen.line("M64 6 V30 M64 98 V122 M6 64 H30 M98 64 H122", OUTLINE, 11),
        pen.line("M64 6 V30 M64 98 V122 M6 64 H30 M98 64 H122", colour, 4),
    ]


def hook(pen):
    bend = "M70 12 V76 C70 102 36 104 32 80"
    return [
        pen.line("M70 4 V14", OUTLINE, 14),
        pen.line(bend, OUTLINE, 17),
        pen.line(bend, STEEL, 8),
        pen.line("M66 20 V70", light(STEEL, 0.6), 3),
        pen.solid(poly([(22, 90), (30, 66), (44, 84)]), STEEL),
        pen.solid(circle_d(70, 12, 9), shade(STEEL, 0.3)),
    ]


def staff(pen, orb=MAGIC):
    return [
        pen.line("M30 114 L78 42", OUTLINE, 16),
        pen.line("M30 114 L78 42", WOOD, 7),
        pen.blob(circle_d(86, 32, 22), orb, (80, 26), 0.8, ellipse_d(78, 24, 7, 5)),
        pen.spark(110, 60, 9),
        pen.spark(60, 16, 7),
    ]


def hammer(pen, head=STEEL):
    parts = [
        pen.line("M36 112 L74 58", OUTLINE, 16),
        pen.line("M36 112 L74 58", WOOD, 7),
        pen.blob(rrect(46, 22, 68, 40, 8), head, (70, 34), 0.86, rrect(52, 27, 40, 6, 3)),
        pen.solid(rrect(74, 18, 12, 48, 4), GOLD),
    ]
    return [turned(parts, -12)]


def stun_star(pen):
    return [pen.blob(poly(star_points(64, 64, 40, 18)), FLAME_CORE, (60, 58), 0.78)]


def bat(pen, colour="#5E4A78"):
    wing = "M64 56 C50 34 28 34 8 44 C18 50 18 58 14 66 C24 62 32 64 36 72 C42 64 52 64 64 72 C76 64 86 64 92 72 C96 64 104 62 114 66 C110 58 110 50 120 44 C100 34 78 34 64 56 Z"
    return [
        pen.blob(wing, colour, (64, 50), 0.86),
        pen.blob(ellipse_d(64, 64, 14, 18), colour, (60, 58), 0.8),
        pen.solid(poly([(52, 48), (54, 36), (60, 48)]), colour),
        pen.solid(poly([(76, 48), (74, 36), (68, 48)]), colour),
        pen.fill(circle_d(58, 60, 3.5), FLAME_CORE),
        pen.fill(circle_d(70, 60, 3.5), FLAME_CORE),
    ]


def bats(pen):
    return [group(bat(pen), transform=about(64, 64, 0.58, -22, 26)), group(bat(pen), transform=about(64, 64, 0.8, 10, -14))]


def spear(pen):
    tip = poly([(116, 12), (90, 22), (96, 32), (106, 38)])
    return [
        pen.line("M12 116 L96 32", OUTLINE, 14),
        pen.line("M12 116 L96 32", WOOD, 6),
        pen.solid(rrect(82, 36, 10, 12, 3), GOLD, transform=rotate(45, 87, 42)),
        pen.blob(tip, STEEL, (104, 22), 0.75),
    ]


def tornado(pen, colour="#BFE3EE"):
    bands = [(64, 22, 44, 12), (62, 46, 34, 10), (58, 68, 24, 9), (60, 88, 14, 7), (64, 106, 6, 5)]
    parts = []
    for cx, cy, rx, ry in bands:
        parts += pen.solid(ellipse_d(cx, cy, rx, ry), colour)
        parts.append(pen.line(f"M{cx - rx * 0.6} {cy + ry * 0.2} Q{cx} {cy + ry * 0.9} {cx + rx * 0.6} {cy}", shade(colour, 0.3), 3))
    return parts


def poison(pen):
    drop = "M64 10 C78 36 100 56 100 78 C100 100 84 114 64 114 C44 114 28 100 28 78 C28 56 50 36 64 10 Z"
    return [
        pen.blob(drop, POISON, (56, 60), 0.82, ellipse_d(46, 74, 6, 12)),
        pen.solid(circle_d(64, 78, 16), light(POISON, 0.7)),
        pen.fill(circle_d(58, 76, 4), OUTLINE),
        pen.fill(circle_d(70, 76, 4), OUTLINE),
        pen.line("M58 90 H70", OUTLINE, 3),
    ]


def card(pen, face=MAGIC):
    back = rrect(24, 22, 56, 80, 8)
    front = rrect(48, 26, 56, 80, 8)
    return [
        pen.solid(back, shade(face, 0.35), transform=rotate(-14, 52, 62)),
        group([pen.blob(front, light(face, 0.1), (70, 50), 0.9), pen.solid(rrect(56, 34, 40, 64, 5), GOLD), pen.solid(poly(star_points(76, 66, 16, 7)), WHITE)], transform=rotate(10, 76, 66)),
    ]


def mine(pen, body="#6E6A78"):
    return [
        pen.blob(ellipse_d(64, 78, 44, 26), body, (58, 70), 0.86, ellipse_d(46, 70, 10, 5)),
        pen.solid(rrect(52, 44, 24, 16, 4), shade(body, 0.3)),
        pen.solid(circle_d(64, 42, 7), BLOOD),
        pen.spark(84, 30, 9, FLAME_CORE),
    ]


def throw_arc(pen):
    return [pen.line("M10 100 Q30 30 96 20", OUTLINE, 10), pen.line("M10 100 Q30 30 96 20", WHITE, 4, stroke_dasharray="10 10")]


def trap(pen, jaw=STEEL):
    """A sprung trap seen from the front: two toothed jaws on a round base."""
    xs = [26 + i * 12.67 for i in range(7)]
    upper = "M20 70 C20 36 108 36 108 70 " + " ".join(f"L{x + 6.3:.1f} 58 L{x:.1f} 70" for x in reversed(xs[:-1])) + " Z"
    lower = "M20 74 C20 104 108 104 108 74 " + " ".join(f"L{x + 6.3:.1f} 86 L{x:.1f} 74" for x in reversed(xs[:-1])) + " Z"
    return [
        pen.blob(ellipse_d(64, 98, 52, 14), shade(WOOD, 0.2), (60, 94), 0.9),
        pen.blob(upper, jaw, (60, 50), 0.86),
        pen.blob(lower, shade(jaw, 0.15), (60, 84), 0.86),
        pen.line("M20 72 H108", OUTLINE, 6),
        pen.solid(circle_d(20, 72, 7), GOLD),
        pen.solid(circle_d(108, 72, 7), GOLD),
    ]


def crack(pen, ground_colour="#B08A5E"):
    slab = poly([(8, 80), (36, 56), (92, 56), (120, 80), (96, 110), (30, 110)])
    split = "M22 62 L44 76 L38 88 L62 96 L58 108 M44 76 L66 70 L80 82 L106 76"
    return [
        pen.blob(slab, ground_colour, (60, 70), 0.9),
        pen.line(split, OUTLINE, 9),
        pen.line(split, FIRE, 3),
        pen.solid(poly([(34, 36), (46, 24), (52, 44)]), ground_colour),
        pen.solid(poly([(78, 28), (94, 20), (92, 42)]), ground_colour),
    ]


def fire_ring(pen):
    parts = [pen.line(ellipse_d(64, 78, 48, 24), OUTLINE, 16), pen.line(ellipse_d(64, 78, 48, 24), FIRE, 7)]
    for i in range(7):
        angle = math.radians(200 + i * 23)
        x, y = 64 + 48 * math.cos(angle), 78 + 24 * math.sin(angle) * -1
        parts.append(group(flame(pen), transform=about(64, 110, 0.28, x - 64, y - 110)))
    return parts


def heart(pen, colour=BLOOD):
    return draw.heart(pen, colour)[1:]


def blood_drop(pen):
    drop = "M64 8 C78 36 102 58 102 80 C102 102 86 116 64 116 C42 116 26 102 26 80 C26 58 50 36 64 8 Z"
    return [pen.blob(drop, BLOOD, (56, 60), 0.82, ellipse_d(46, 78, 6, 14))]


def heal_cross(pen, colour=HEAL):
    cross = "M50 14 H78 V50 H114 V78 H78 V114 H50 V78 H14 V50 H50 Z"
    return [pen.blob(cross, colour, (58, 56), 0.86, "M54 20 H62 V54 H54 Z M20 54 H46 V62 H20 Z")]


def potion(pen, liquid="#E05AB0"):
    flask = "M52 14 H76 V44 C98 52 108 70 104 88 C100 108 84 116 64 116 C44 116 28 108 24 88 C20 70 30 52 52 44 Z"
    fill = "M28 78 C44 70 84 86 102 76 C104 100 88 112 64 112 C40 112 26 100 28 78 Z"
    return [
        pen.solid(flask, light(liquid, 0.75)),
        pen.fill(fill, liquid),
        pen.outline(flask),
        pen.solid(rrect(48, 8, 32, 12, 4), WOOD),
        pen.fill(ellipse_d(42, 64, 5, 10), WHITE, opacity="0.8"),
        pen.fill(circle_d(72, 92, 5), light(liquid, 0.5)),
    ]


def shield(pen, face=MAGIC, rim=GOLD, emblem=None):
    return draw.shield(pen, face, rim, boss=None if emblem else GOLD, rivets=True, emblem=emblem)[1:]


def magic_shield(pen):
    return shield(pen, "#6E8CF0", "#BFD8FF") + [pen.spark(64, 60, 16), pen.spark(88, 40, 7)]


def stone_shield(pen):
    return shield(pen, STONE, shade(STONE, 0.2), emblem=pen.solid(poly([(64, 40), (82, 62), (64, 86), (46, 62)]), light(STONE, 0.4)))


def helmet(pen, metal=STEEL):
    dome = "M18 84 C18 40 38 18 64 18 C90 18 110 40 110 84 Z"
    return [
        pen.blob(dome, metal, (56, 40), 0.86, "M32 62 C34 42 44 30 58 26 L58 34 C48 38 40 50 40 64 Z"),
        pen.solid(rrect(12, 78, 104, 16, 6), GOLD),
        pen.solid("M56 84 H72 V112 L64 118 L56 112 Z", shade(metal, 0.2)),
        pen.solid(rrect(58, 10, 12, 30, 4), BLOOD),
    ]


def fur_hat(pen):
    crown = "M28 70 C28 34 44 16 64 16 C84 16 100 34 100 70 Z"
    brim = "M14 74 C14 60 34 58 64 58 C94 58 114 60 114 74 C114 92 94 96 64 96 C34 96 14 92 14 74 Z"
    return [
        pen.blob(crown, "#C0463C", (58, 36), 0.86),
        pen.blob(brim, "#E8DCC8", (60, 70), 0.86, shade_colour="#B8A68C"),
        pen.line("M26 76 Q34 70 40 78 M56 80 Q64 72 72 80 M88 78 Q94 70 102 76", shade("#E8DCC8", 0.3), 3),
        pen.solid(circle_d(64, 16, 9), "#E8DCC8"),
    ]


def ghost(pen, colour="#DCE6F6"):
    body = "M24 112 V58 C24 30 42 14 64 14 C86 14 104 30 104 58 V112 L90 100 L78 112 L64 100 L50 112 L38 100 Z"
    return [
        pen.blob(body, colour, (56, 44), 0.86, shade_colour="#A8B4D0"),
        pen.fill(ellipse_d(50, 56, 7, 10), OUTLINE),
        pen.fill(ellipse_d(78, 56, 7, 10), OUTLINE),
        pen.fill(ellipse_d(64, 80, 8, 6), OUTLINE),
    ]


def cloud(pen, colour="#8E96B8"):
    d = "M24 80 C8 80 8 56 26 54 C26 34 50 28 60 42 C68 24 98 26 100 50 C120 50 122 80 102 80 Z"
    return [pen.blob(d, colour, (58, 50), 0.86, ellipse_d(44, 52, 10, 5))]


def bolt(pen):
    return draw.bolt(pen)[1:]


def storm(pen):
    return [group(bolt(pen), transform=about(64, 64, 0.55, -20, 24)), group(bolt(pen), transform=about(64, 64, 0.55, 22, 30))] + [
        group(cloud(pen), transform=about(64, 64, 1.0, 0, -18))
    ]


def thunder_cloud(pen):
    return [group(bolt(pen), transform=about(64, 64, 0.66, 2, 26)), group(cloud(pen, "#6E7598"), transform=about(64, 64, 1.0, 0, -20))]


def boot(pen, colour="#B8743E"):
    shoe = "M40 12 H78 V62 L102 72 Q116 80 114 100 V104 H30 L28 96 Q28 82 40 76 Z"
    return [
        pen.blob(shoe, colour, (54, 40), 0.86, "M48 22 H56 V66 L48 72 Z"),
        pen.solid(rrect(26, 98, 92, 12, 5), shade(colour, 0.45)),
        pen.solid(rrect(36, 8, 46, 14, 5), light(colour, 0.3)),
    ]


def speed_lines(pen, colour=WHITE):
    d = "M8 40 H40 M4 64 H34 M10 88 H38"
    return [pen.line(d, OUTLINE, 11), pen.line(d, colour, 4)]


def flame_run(pen):
    return [group(flame(pen), transform=about(64, 110, 0.55, -34, 2)), group(boot(pen), transform=about(64, 64, 0.8, 12, -4))]


def football(pen):
    ball = circle_d(64, 64, 46)
    patches = [poly(star_points(64, 64, 16, 13, 5)), poly(star_points(64, 24, 10, 8, 5, 90)), poly(star_points(26, 56, 9, 7, 5, 20)), poly(star_points(102, 56, 9, 7, 5, 160)), poly(star_points(40, 98, 9, 7, 5, -60)), poly(star_points(88, 98, 9, 7, 5, -120))]
    return [pen.blob(ball, WHITE, (56, 56), 0.88, shade_colour="#C8D0DC")] + [pen.fill(p, OUTLINE) for p in patches] + [pen.outline(ball)]


def counter(pen):
    turn = "M30 86 C14 52 40 18 78 24"
    return [
        group(blade(pen, angle=-45), transform=about(64, 64, 0.8, 10, 4)),
        pen.line(turn, OUTLINE, 16),
        pen.line(turn, FLAME_CORE, 7),
        pen.solid(poly([(74, 8), (98, 26), (72, 40)]), FLAME_CORE),
    ]


def swirl(pen, colour="#5EC8E8"):
    parts = [pen.blob(ellipse_d(64, 70, 50, 40), shade(colour, 0.5), (64, 64), 0.9)]
    for r, c in ((38, colour), (26, light(colour, 0.4)), (14, WHITE)):
        arc = f"M{64 - r} 70 A{r} {r * 0.8} 0 1 1 {64 + r * 0.7} {70 + r * 0.55}"
        parts += [pen.line(arc, OUTLINE, 11), pen.line(arc, c, 5)]
    return parts + [pen.spark(104, 26, 9), pen.spark(22, 30, 6)]


def hood(pen, colour="#4A4A6A"):
    cloak = "M64 10 C92 10 106 36 108 66 C110 88 116 104 120 116 H8 C12 104 18 88 20 66 C22 36 36 10 64 10 Z"
    face = "M64 34 C82 34 90 50 90 68 C90 84 80 94 64 94 C48 94 38 84 38 68 C38 50 46 34 64 34 Z"
    return [
        pen.blob(cloak, colour, (58, 40), 0.88),
        pen.solid(face, "#1E1626"),
        pen.fill(ellipse_d(54, 66, 6, 3), FLAME_CORE),
        pen.fill(ellipse_d(74, 66, 6, 3), FLAME_CORE),
    ]


def taunt(pen, colour=BLOOD):
    return [
        pen.blob(rrect(16, 18, 96, 68, 16), WHITE, (60, 44), 0.9, shade_colour="#D8DEE8"),
        pen.solid("M44 82 L36 112 L66 84 Z", WHITE),
        pen.solid(rrect(56, 28, 16, 36, 6), colour),
        pen.solid(circle_d(64, 74, 7), colour),
    ]


def shade_blade(pen):
    moon = "M30 18 C88 18 116 64 96 112 C94 74 72 44 30 18 Z"
    return [
        pen.blob(moon, SHADOW, (80, 50), 0.8, "M48 24 C76 30 96 50 102 76 Z"),
        pen.line("M20 64 C40 80 52 96 56 116", OUTLINE, 10),
        pen.line("M20 64 C40 80 52 96 56 116", light(SHADOW, 0.4), 4),
    ]


def blade_storm(pen):
    parts = [pen.line(circle_d(64, 64, 40), OUTLINE, 13), pen.line(circle_d(64, 64, 40), "#BFE3EE", 5)]
    for angle in (0, 120, 240):
        parts.append(turned([group(blade(pen, angle=0), transform=about(64, 64, 0.5, 0, -30))], angle))
    return parts


def horns(pen, colour="#F0E6D2", head="#8A5A3A"):
    return [
        pen.blob("M34 52 C14 46 8 26 16 10 C22 26 34 32 48 36 Z", colour, (30, 30), 0.8),
        pen.blob("M94 52 C114 46 120 26 112 10 C106 26 94 32 80 36 Z", colour, (98, 30), 0.8),
        pen.blob("M30 44 C30 30 98 30 98 44 C98 72 86 110 64 110 C42 110 30 72 30 44 Z", head, (58, 50), 0.86),
        pen.solid(ellipse_d(64, 94, 20, 14), light(head, 0.35)),
        pen.fill(circle_d(56, 94, 3), OUTLINE),
        pen.fill(circle_d(72, 94, 3), OUTLINE),
        pen.fill(ellipse_d(48, 60, 5, 4), OUTLINE),
        pen.fill(ellipse_d(80, 60, 5, 4), OUTLINE),
    ]


def white_bull(pen):
    return horns(pen, "#F0E6D2", "#F2EEE6")


def red_bull(pen):
    return horns(pen, "#FFE6A0", "#D8483E")


def fist(pen, skin="#F2B98A"):
    hand = "M26 50 C26 36 96 36 100 50 V86 C100 104 84 112 64 112 C40 112 26 100 26 86 Z"
    return [
        pen.blob(hand, skin, (56, 52), 0.88),
        pen.line("M44 46 V66 M62 44 V66 M80 46 V66", shade(skin, 0.45), 4),
        pen.solid(rrect(20, 62, 30, 18, 8), skin),
        pen.solid(rrect(30, 94, 68, 20, 6), GOLD),
    ]


def paw(pen, colour="#B8743E"):
    return [
        pen.blob(ellipse_d(64, 84, 32, 26), colour, (58, 78), 0.86),
        pen.solid(ellipse_d(30, 52, 11, 14), colour),
        pen.solid(ellipse_d(52, 34, 11, 14), colour),
        pen.solid(ellipse_d(76, 34, 11, 14), colour),
        pen.solid(ellipse_d(98, 52, 11, 14), colour),
        pen.fill(ellipse_d(64, 86, 16, 12), light(colour, 0.4)),
    ]


def bear(pen, colour="#8A5A3A"):
    return [
        pen.solid(circle_d(30, 36, 16), colour),
        pen.solid(circle_d(98, 36, 16), colour),
        pen.blob(ellipse_d(64, 68, 44, 42), colour, (58, 58), 0.88),
        pen.solid(ellipse_d(64, 86, 20, 15), light(colour, 0.45)),
        pen.fill(ellipse_d(64, 78, 7, 5), OUTLINE),
        pen.fill(circle_d(46, 60, 5), OUTLINE),
        pen.fill(circle_d(82, 60, 5), OUTLINE),
    ]


def porcupine(pen, quill="#6E5440", body="#B8936A"):
    spikes = poly(star_points(58, 70, 54, 36, 11, -100))
    return [
        pen.blob(spikes, quill, (58, 58), 0.86),
        pen.blob(ellipse_d(58, 74, 34, 28), body, (52, 66), 0.86),
        pen.solid(ellipse_d(94, 84, 18, 14), light(body, 0.3)),
        pen.fill(circle_d(100, 78, 4), OUTLINE),
        pen.fill(circle_d(112, 86, 4), OUTLINE),
    ]


def puddle(pen, water="#5AA8D8", vine="#5DBB4A"):
    tendrils = "M34 78 C26 52 40 40 34 22 M64 78 C72 56 56 40 66 16 M94 78 C104 54 88 44 96 26"
    return [
        pen.blob(ellipse_d(64, 86, 54, 24), water, (58, 80), 0.86, ellipse_d(44, 82, 12, 4)),
        pen.line(tendrils, OUTLINE, 13),
        pen.line(tendrils, vine, 6),
        pen.solid(ellipse_d(38, 30, 8, 5), light(vine, 0.3), transform=rotate(-30, 38, 30)),
        pen.solid(ellipse_d(84, 38, 8, 5), light(vine, 0.3), transform=rotate(30, 84, 38)),
    ]


def wind(pen, colour="#BFE3EE"):
    gusts = "M10 42 H74 C92 42 92 18 76 20 M10 66 H98 C118 66 118 94 100 92 M22 90 H60 C72 90 72 108 62 108"
    return [pen.line(gusts, OUTLINE, 14), pen.line(gusts, colour, 6)]


def phoenix(pen):
    wings = "M64 60 C44 24 18 26 6 20 C16 34 12 44 20 52 C10 56 12 66 22 70 C34 70 48 72 64 90 C80 72 94 70 106 70 C116 66 118 56 108 52 C116 44 112 34 122 20 C110 26 84 24 64 60 Z"
    return [
        pen.blob(wings, FIRE, (64, 50), 0.82, shade_colour=shade(BLOOD, 0.1)),
        group(flame(pen, "#FF9A3E"), transform=about(64, 64, 0.62, 0, 14)),
        pen.solid(circle_d(64, 40, 11), FLAME_CORE),
        pen.solid(poly([(72, 38), (86, 42), (72, 46)]), GOLD),
    ]


def spikes(pen):
    return [pen.solid(poly([(x - 10, 64), (x, 20), (x + 10, 64)]), STEEL) for x in (34, 64, 94)]


def knife(pen):
    return [turned([pen.blob("M64 8 L78 30 V76 H50 V30 Z", STEEL, (60, 30), 0.8), pen.solid(rrect(38, 74, 52, 10, 4), GOLD), pen.solid(rrect(56, 84, 16, 30, 5), "#6B4A33")], 40)]


def up_arrow(pen, colour=BLOOD):
    """More of something: a thick arrow pointing up."""
    d = "M64 10 L114 62 H86 V116 H42 V62 H14 Z"
    return [pen.blob(d, colour, (60, 54), 0.84, "M62 24 L32 56 H42 Z")]


def plus(pen):
    return heal_cross(pen, GOLD)


MOTIFS = dict(
    flame=flame, fireball=fireball, blade=blade, arrow=arrow, crosshair=crosshair, hook=hook, staff=staff,
    hammer=hammer, stun=stun_star, bats=bats, bat=bat, spear=spear, tornado=tornado, poison=poison, card=card,
    mine=mine, throw=throw_arc, trap=trap, crack=crack, fire_ring=fire_ring, heart=heart, blood=blood_drop,
    heal=heal_cross, potion=potion, shield=shield, magic_shield=magic_shield, stone_shield=stone_shield,
    helmet=helmet, fur_hat=fur_hat, ghost=ghost, cloud=cloud, bolt=bolt, storm=storm, thunder_cloud=thunder_cloud,
    boot=boot, speed=speed_lines, flame_run=flame_run, football=football, counter=counter, swirl=swirl, hood=hood,
    taunt=taunt, shade_blade=shade_blade, blade_storm=blade_storm, white_bull=white_bull, red_bull=red_bull,
    fist=fist, paw=paw, bear=bear, porcupine=porcupine, puddle=puddle, wind=wind, phoenix=phoenix, spikes=spikes,
    knife=knife, up_arrow=up_arrow, plus=plus,
)

# ----------------------------------------------------------------- the cards
# icon path under Icon/, the main motif, then the motif of what it does (or None), and whether it is a fusion.

CARDS = [
    ("热烈", "heart", "flame", False),
    ("嗜血", "blood", "blade", False),
    ("刚毅", "stone_shield", None, False),
    ("魔药", "potion", None, False),
    ("白牛击退", "white_bull", "wind", False),
    ("毛皮帽", "fur_hat", None, False),
    ("魔法盾", "magic_shield", None, False),
    ("头盔", "helmet", None, False),
    ("晕眩锤", "hammer", "stun", False),
    ("幽魂形态", "ghost", None, False),
    ("雷霆风暴", "storm", None, False),
    ("雷击", "bolt", None, False),
    ("巨力冲刺", "boot", "fist", False),
    ("ic足球", "football", "boot", False),
    ("反击", "counter", None, False),
    ("燃烧路径", "flame_run", None, False),
    ("蝙蝠狂潮", "bats", None, False),
    ("火焰冲击", "fireball", None, False),
    ("串串香", "spear", None, False),
    ("传送", "swirl", None, False),
    ("矮人地雷", "mine", None, False),
    ("隐匿", "hood", None, False),
    ("火圈", "fire_ring", None, False),
    ("治疗", "heal", None, False),
    ("毒爆喷射", "poison", None, False),
    ("旋风斩", "blade_storm", None, False),
    ("野蛮冲撞", "red_bull", "speed", False),
    ("弹弹乐", "staff", None, False),
    ("ic锤子", "hammer", "bolt", False),
    ("地裂波", "crack", None, False),
    ("召唤动物", "paw", None, False),
    ("召唤豪猪", "porcupine", None, False),
    ("嘲讽", "taunt", None, False),
    ("缠绕水洼", "puddle", None, False),
    ("暗夜之刃", "shade_blade", None, False),
    ("陷阱", "trap", None, False),
    # The level rewards that make traps stronger: the trap with what it gains.
    ("进阶_陷阱增量伤害", "trap", "up_arrow", False),
    ("进阶_陷阱增加数量", "trap", "plus", False),
    ("吹风", "tornado", None, False),
    ("抽牌", "card", None, False),
    ("狙击箭", "arrow", "crosshair", False),
    ("钩子", "hook", None, False),
    ("凤凰重生", "phoenix", None, False),
    ("护盾", "shield", None, False),
    ("召唤小熊", "bear", None, False),
    ("手抛地雷", "mine", "throw", False),
    ("吸血剑", "blade", "blood", False),
    ("团队护盾", "helmet", "shield", True),
    ("自愈盾", "magic_shield", "potion", True),
    ("嘲讽反击", "taunt", "counter", True),
    ("闪烁热舞", "swirl", "heart", True),
    ("燃烧火焰击", "fire_ring", "flame_run", True),
    ("飞刀陷阱", "trap", "knife", True),
    ("尖刺甲", "stone_shield", "counter", True),
    ("融合_吸血反击", "blood", "counter", True),
    ("融合_闪烁蝙蝠", "swirl", "bat", True),
    ("吸血蝙蝠", "blood", "bat", True),
    ("贴脸嘲讽", "swirl", "taunt", True),
    ("雷击治疗", "bolt", "heal", True),
    ("雷云", "thunder_cloud", "tornado", True),
    ("闪刃回旋", "blade_storm", "swirl", True),
    ("厚血豪猪", "porcupine", "stone_shield", True),
    ("红牛", "red_bull", "heart", True),
    ("毒之回旋", "staff", "poison", True),
]


def fusion_trim(pen):
    """The trim every fusion icon shares: a gold ring inside the card frame, closed at the top by two linked rings."""
    ring = rrect(16, 16, 96, 96, 18)
    links = [
        pen.line(circle_d(56, 16, 8), OUTLINE, 9),
        pen.line(circle_d(72, 16, 8), OUTLINE, 9),
        pen.line(circle_d(56, 16, 8), GOLD, 4),
        pen.line(circle_d(72, 16, 8), light(FUSION_TRIM, 0.3), 4),
    ]
    return [pen.line(ring, OUTLINE, 9), pen.line(ring, GOLD, 4), links]


def card_icon(main, second, fusion):
    parts = [PEN.ground(64, 112, 40, 7)]
    if fusion:
        parts += [
            group(MOTIFS[main](PEN), transform=about(64, 64, 0.6, -20, -14)),
            group(MOTIFS[second](PEN), transform=about(64, 64, 0.6, 20, 16)),
            fusion_trim(PEN),
        ]
    elif second:
        parts += [group(MOTIFS[main](PEN), transform=about(64, 64, 0.86, -6, -6)), group(MOTIFS[second](PEN), transform=about(64, 64, 0.44, 32, 32))]
    else:
        parts += [group(MOTIFS[main](PEN), transform=about(64, 64, 0.9, 0, -2))]
    return parts


def main():
    if "--list" in sys.argv:
        for icon, *_ in CARDS:
            print(f"Icon/{icon}\t{SIZE}x{SIZE}")
        return
    for icon, motif, second, fusion in CARDS:
        write(ROOT, "Icon/" + icon, document(SIZE, SIZE, card_icon(motif, second, fusion)))
    print(f"{len(CARDS)} card icons written")


if __name__ == "__main__":
    if "--help" in sys.argv[1:] or "-h" in sys.argv[1:]:
        print(__doc__.strip())
        sys.exit(0)
    main()

"""Drawings shared by several pictures, on a 128 × 128 canvas.

Each drawing takes the pen (whose width is the outline) and its colours, so one
drawing serves a whole family: the small widget icons draw them with a thicker
pen and halve them, the item icons draw them as they are.
"""

import math

from svg import (
    OUTLINE,
    WHITE,
    Pen,
    circle_d,
    el,
    ellipse_d,
    group,
    light,
    mix,
    num,
    poly,
    rotate,
    rrect,
    shade,
    star_points,
)

GOLD = "#F5B83D"
SILVER = "#C9D2DE"
LEATHER = "#6B4A33"


def coin_face(pen: Pen, cx, cy, r, colour=GOLD):
    rim = circle_d(cx, cy, r)
    mark = poly([(cx, cy - r * 0.42), (cx + r * 0.3, cy), (cx, cy + r * 0.42), (cx - r * 0.3, cy)])
    mark_top = poly([(cx, cy - r * 0.42), (cx + r * 0.3, cy), (cx - r * 0.3, cy)])
    return [
        pen.blob(rim, colour, (cx - r * 0.2, cy - r * 0.2), 0.86),
        pen.line(circle_d(cx, cy, r * 0.68), shade(colour, 0.22), pen.width * 0.6),
        pen.fill(mark, shade(colour, 0.25)),
        pen.fill(mark_top, light(colour, 0.45)),
        pen.fill(
            f"M{num(cx - r * 0.78)} {num(cy - r * 0.1)} A{num(r * 0.8)} {num(r * 0.8)} 0 0 1 {num(cx - r * 0.1)} {num(cy - r * 0.78)} "
            f"L{num(cx - r * 0.12)} {num(cy - r * 0.62)} A{num(r * 0.64)} {num(r * 0.64)} 0 0 0 {num(cx - r * 0.62)} {num(cy - r * 0.12)} Z",
            light(colour, 0.55),
        ),
    ]


def coin_side(pen: Pen, cx, cy, rx, ry, thick, colour=GOLD):
    """A coin lying flat, seen from the side: a short cylinder."""
    band = (
        f"M{num(cx - rx)} {num(cy)} A{num(rx)} {num(ry)} 0 0 0 {num(cx + rx)} {num(cy)} "
        f"V{num(cy + thick)} A{num(rx)} {num(ry)} 0 0 1 {num(cx - rx)} {num(cy + thick)} Z"
    )
    top = ellipse_d(cx, cy, rx, ry)
    return [
        pen.fill(band, shade(colour, 0.3)),
        pen.outline(band),
        pen.fill(top, colour),
        pen.fill(ellipse_d(cx - rx * 0.15, cy - ry * 0.1, rx * 0.55, ry * 0.45), light(colour, 0.4)),
        pen.outline(top),
    ]


def coin_pile(pen: Pen, colour=GOLD):
    parts = [pen.ground(64, 112, 50, 9)]
    for i, y in enumerate((100, 88, 76, 64)):
        parts.append(coin_side(pen, 84, y, 26, 9, 9, colour))
    parts.append(coin_face(pen, 50, 72, 34, colour))
    return parts


def diamond(pen: Pen, colour="#5AB8F0"):
    top = [(38, 30), (90, 30), (112, 52), (64, 110), (16, 52)]
    outline = poly(top)
    dark = shade(colour, 0.3)
    bright = light(colour, 0.5)
    return [
        pen.ground(64, 114, 40, 7),
        pen.fill(outline, colour),
        pen.fill(poly([(16, 52), (38, 30), (50, 52)]), bright),
        pen.fill(poly([(50, 52), (64, 30), (78, 52)]), light(colour, 0.25)),
        pen.fill(poly([(90, 30), (112, 52), (78, 52)]), colour),
        pen.fill(poly([(64, 110), (78, 52), (112, 52)]), dark),
        pen.fill(poly([(64, 110), (50, 52), (78, 52)]), mix(colour, dark, 0.4)),
        pen.line("M16 52 H112 M38 30 L50 52 L64 30 L78 52 L90 30 M50 52 L64 110 L78 52", shade(colour, 0.5), pen.width * 0.5),
        pen.fill(poly([(40, 36), (46, 36), (34, 50), (26, 50)]), WHITE),
        pen.outline(outline),
    ]


def bolt(pen: Pen, colour="#FFD23F"):
    d = "M74 6 L26 72 H58 L46 122 L102 48 H70 Z"
    return [
        pen.ground(60, 118, 30, 6),
        pen.blob(d, colour, (56, 50), 0.8, "M68 16 L38 62 H48 Z"),
    ]


def heart(pen: Pen, colour="#E8504A"):
    d = "M64 112 C22 84 10 60 14 40 C18 18 46 12 64 34 C82 12 110 18 114 40 C118 60 106 84 64 112 Z"
    return [
        pen.ground(64, 116, 34, 6),
        pen.blob(d, colour, (52, 46), 0.82, ellipse_d(38, 40, 12, 8)),
    ]


def star(pen: Pen, colour=GOLD, cx=64, cy=66, size=56):
    d = poly(star_points(cx, cy, size, size * 0.48))
    return [
        pen.ground(cx, cy + size * 0.9, size * 0.7, size * 0.12),
        pen.blob(d, colour, (cx - 3, cy - 6), 0.78, poly(star_points(cx - size * 0.18, cy - size * 0.16, size * 0.22, size * 0.1))),
    ]


def chest(pen: Pen, wood="#B8743E", band=GOLD, open_=False, glow=None):
    body = rrect(16, 60, 96, 50, 8)
    parts = [pen.ground(64, 112, 52, 9)]
    if open_:
        lid = "M20 58 L30 16 H98 L108 58 Z"
        parts += [
            pen.blob(lid, shade(wood, 0.15), (62, 30), 0.86),
            pen.solid(poly([(30, 16), (98, 16), (96, 24), (32, 24)]), band),
            pen.solid("M18 62 Q64 44 110 62 V68 H18 Z", "#3A2418"),
        ]
        if glow:
            parts += [
                pen.fill(poly([(40, 60), (26, 4), (56, 58)]), glow, opacity="0.5"),
                pen.fill(poly([(56, 58), (64, 0), (72, 58)]), glow, opacity="0.65"),
                pen.fill(poly([(72, 58), (102, 4), (88, 60)]), glow, opacity="0.5"),
                coin_side(pen, 52, 58, 16, 6, 5),
                coin_side(pen, 78, 56, 16, 6, 5),
            ]
    else:
        lid = "M16 62 V46 Q16 24 64 24 Q112 24 112 46 V62 Z"
        parts += [
            pen.blob(lid, light(wood, 0.12), (56, 36), 0.86, "M28 42 Q30 32 50 30 L50 36 Q36 38 34 44 Z"),
        ]
    parts += [
        pen.blob(body, wood, (56, 66), 0.9),
        pen.line("M16 74 H112", shade(wood, 0.3), pen.width * 0.6),
        pen.solid(rrect(28, 60 if open_ else 24, 12, 50 if open_ else 86, 3), band),
        pen.solid(rrect(88, 60 if open_ else 24, 12, 50 if open_ else 86, 3), band),
        pen.blob(rrect(52, 56, 24, 26, 5), band, (60, 60), 0.82),
        pen.fill("M64 64 m-4 0 a4 4 0 1 0 8 0 a4 4 0 1 0 -8 0 M62 67 H66 L67 75 H61 Z", OUTLINE),
    ]
    return parts


def sword(pen: Pen, blade=SILVER, guard=GOLD, grip=LEATHER, gem=None, angle=45, size=0.86):
    """A sword, drawn upright and then turned."""
    edge = "M64 2 L76 18 V84 H52 V18 Z"
    right = "M64 2 L76 18 V84 H64 Z"
    parts = [
        pen.fill(edge, blade),
        pen.fill(right, shade(blade, 0.22)),
        pen.fill("M58 20 L63 10 V80 H58 Z", light(blade, 0.55)),
        pen.outline(edge),
        pen.solid(rrect(58, 94, 12, 24, 4), grip),
        pen.line("M58 102 H70 M58 110 H70", shade(grip, 0.35), pen.width * 0.5),
        pen.blob(rrect(34, 82, 60, 14, 7), guard, (60, 86), 0.8, rrect(40, 85, 30, 3, 1.5)),
        pen.blob(circle_d(64, 122, 8), guard, (62, 120), 0.8),
    ]
    if gem:
        parts.append(pen.blob(circle_d(64, 89, 5), gem, (63, 88), 0.75))
    turned = group(parts, transform=rotate(angle, 64, 64) + " " + f"translate(64 64) scale({num(size)}) translate(-64 -64)")
    return [pen.ground(60, 116, 36, 7), turned]


SHIELD = "M64 10 C82 20 98 20 110 16 C114 60 100 94 64 116 C28 94 14 60 18 16 C30 20 46 20 64 10 Z"
SHIELD_FACE = "M64 24 C78 31 90 32 98 30 C99 62 88 86 64 102 C40 86 29 62 30 30 C38 32 50 31 64 24 Z"


def shield(pen: Pen, face="#4C9BE8", rim=GOLD, boss=None, rivets=False, emblem=None):
    parts = [
        pen.ground(64, 118, 40, 7),
        pen.blob(SHIELD, rim, (56, 40), 0.9),
        pen.fill(SHIELD_FACE, face),
        pen.fill("M64 24 C78 31 90 32 98 30 C99 62 88 86 64 102 Z", shade(face, 0.22)),
        pen.fill("M36 36 C44 38 52 36 60 32 L60 42 C52 46 44 46 38 46 Z", light(face, 0.45)),
        pen.outline(SHIELD_FACE),
    ]
    if emblem:
        parts.append(emblem)
    if boss:
        parts.append(pen.blob(circle_d(64, 62, 11), boss, (61, 59), 0.75, ellipse_d(60, 57, 4, 2.5)))
    if rivets:
        for x, y in ((30, 24), (98, 24), (64, 110)):
            parts.append(pen.solid(circle_d(x, y, 3.5), light(rim, 0.35)))
    return parts


def scroll(pen: Pen, paper="#F6E7C8", rod="#B8743E", ink=None):
    sheet = "M30 26 H98 V98 H30 Z"
    parts = [
        pen.ground(64, 116, 46, 7),
        pen.fill(sheet, paper),
        pen.fill("M84 26 H98 V98 H84 Z", shade(paper, 0.12)),
        pen.outline(sheet),
        pen.line("M42 44 H86 M42 58 H80 M42 72 H86", ink or shade(paper, 0.45), pen.width * 0.9),
    ]
    for y in (24, 100):
        rod_d = rrect(18, y - 9, 92, 18, 9)
        parts += [
            pen.blob(rod_d, rod, (60, y - 4), 0.8, rrect(28, y - 6, 60, 4, 2)),
            pen.solid(rrect(10, y - 6, 12, 12, 4), shade(rod, 0.25)),
            pen.solid(rrect(106, y - 6, 12, 12, 4), shade(rod, 0.25)),
        ]
    return parts


def cog(pen: Pen, colour="#A9B4C4"):
    points = []
    teeth = 8
    for i in range(teeth):
        base = i * 360.0 / teeth
        for offset, radius in ((-15, 38), (-9, 52), (9, 52), (15, 38)):
            a = math.radians(base + offset)
            points.append((64 + radius * math.cos(a), 62 + radius * math.sin(a)))
    body = poly(points)
    hole = circle_d(64, 62, 15)
    return [
        pen.ground(64, 116, 40, 7),
        pen.blob(body, colour, (58, 54), 0.88),
        pen.line(circle_d(64, 62, 28), light(colour, 0.4), pen.width * 1.2),
        pen.solid(hole, "#5A5060"),
    ]


def music_note(pen: Pen, colour="#9B6BE0"):
    beam = "M50 22 L106 10 V28 L50 40 Z"
    parts = [
        pen.ground(60, 116, 44, 7),
        pen.line("M52 30 V94 M104 18 V82", OUTLINE, pen.width * 3),
        pen.line("M52 30 V94 M104 18 V82", colour, pen.width * 1.2),
        pen.blob(beam, colour, (70, 22), 0.8),
    ]
    for cx, cy in ((38, 96), (90, 84)):
        head = ellipse_d(cx, cy, 17, 13)
        parts.append(group(pen.blob(head, colour, (cx - 4, cy - 4), 0.8, ellipse_d(cx - 6, cy - 5, 6, 3.5)), transform=rotate(-20, cx, cy)))
    return parts


def arrow_head(pen: Pen, x, colour, width=56):
    d = f"M{num(x)} 26 Q{num(x)} 18 {num(x + 8)} 22 L{num(x + width)} 58 Q{num(x + width + 6)} 64 {num(x + width)} 70 L{num(x + 8)} 106 Q{num(x)} 110 {num(x)} 102 Z"
    return pen.blob(d, colour, (x + 18, 54), 0.82, f"M{num(x + 8)} 32 L{num(x + 30)} 48 L{num(x + 8)} 52 Z")


def speed(pen: Pen, count, colour):
    parts = [pen.ground(64, 116, 44, 6)]
    if count == 1:
        parts.append(arrow_head(pen, 30, colour, 70))
    else:
        parts.append(arrow_head(pen, 10, colour, 58))
        parts.append(arrow_head(pen, 56, colour, 58))
    return parts


def play(pen: Pen, colour="#7CCB4E"):
    return [pen.ground(64, 116, 40, 6), arrow_head(pen, 32, colour, 70)]


def pause(pen: Pen, colour="#F6E7C8"):
    parts = [pen.ground(64, 116, 40, 6)]
    for x in (30, 72):
        parts.append(pen.blob(rrect(x, 20, 26, 88, 10), colour, (x + 8, 40), 0.84, rrect(x + 6, 28, 6, 30, 3)))
    return parts


def winged_boot(pen: Pen, colour="#7CCB4E"):
    boot = "M44 16 H80 V66 L102 76 Q114 82 112 100 V104 H30 L28 96 Q28 84 40 78 Z"
    wing = "M44 30 Q20 20 6 30 Q16 34 18 38 Q8 40 4 50 Q18 50 22 54 Q16 60 14 66 Q30 64 44 58 Z"
    return [
        pen.ground(68, 114, 44, 7),
        pen.blob(wing, WHITE, (36, 40), 0.84, shade_colour="#D8DEE8"),
        pen.blob(boot, colour, (56, 40), 0.86, "M52 24 H60 V64 L52 70 Z"),
        pen.solid(rrect(26, 98, 90, 12, 5), shade(colour, 0.45)),
        pen.solid(rrect(40, 12, 46, 14, 5), light(colour, 0.3)),
    ]

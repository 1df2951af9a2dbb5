"""Scenery drawings: trees, bushes, rocks, grass and the rest of a map's props.

Every drawing takes the pen and a palette (`leaf`, `wood`, `rock`, `accent`
and what else it reads) and returns a `Prop`: its canvas size in design pixels
(96 to a world unit) and its body. The prop's foot, where it touches the
ground, is the middle of its ground shadow: centred, FOOT pixels above the
bottom edge. Parts that overlap share one outline: all outlines are laid down
first at twice the pen width, then the fills over them.
"""

import math
from dataclasses import dataclass

from svg import OUTLINE, about, circle_d, el, ellipse_d, light, mix, num, poly, shade

FOOT = 14


@dataclass
class Prop:
    width: int
    height: int
    body: list


def shadow(w, h, rx):
    return el("ellipse", cx=num(w / 2), cy=num(h - FOOT), rx=num(rx), ry=num(rx * 0.3), fill=OUTLINE, opacity="0.22")


def joined(pen, shapes):
    """Outlines of several overlapping shapes, so that their fills make one silhouette."""
    return [pen.line(d, OUTLINE, pen.width * 2) for d in shapes]


def shaded(pen, shapes, base, anchor, scale=0.84):
    """Shade fills, then base fills pulled towards `anchor`: the shade shows on the far side."""
    x, y = anchor
    return [pen.fill(d, shade(base, 0.28)) for d in shapes] + [
        pen.fill(d, base, transform=about(x, y, scale)) for d in shapes
    ]


def top_of(d):
    """The y of a path's first point: the tip of a pine tier."""
    return float(d.split()[1])


def trunk(w, h, bottom_half, top_half, top_y):
    cx, foot = w / 2, h - FOOT
    return (
        f"M{num(cx - bottom_half)} {num(foot + 2)} C{num(cx - top_half)} {num(foot - 20)} {num(cx - top_half)} {num(top_y + 30)} "
        f"{num(cx - top_half)} {num(top_y)} H{num(cx + top_half)} C{num(cx + top_half)} {num(top_y + 30)} {num(cx + top_half)} "
        f"{num(foot - 20)} {num(cx + bottom_half)} {num(foot + 2)} Z"
    )


# ----------------------------------------------------------------- trees


def round_tree(pen, p, leaf=None, strands=False, petals=False):
    w, h = 192, 232
    leaf = leaf or p["leaf"]
    cx = w / 2
    crowns = [circle_d(cx - 36, 118, 46), circle_d(cx + 38, 114, 44), circle_d(cx, 76, 58), circle_d(cx + 4, 130, 40)]
    stem = trunk(w, h, 18, 11, 120)
    body = [shadow(w, h, 62)]
    body += joined(pen, [stem] + crowns)
    body += [pen.fill(stem, p["wood"]), pen.fill(trunk(w, h, 8, 4, 130), shade(p["wood"], 0.25))]
    body += shaded(pen, crowns, leaf, (cx - 20, 60))
    body += [
        pen.fill(ellipse_d(cx - 22, 52, 20, 11), light(leaf, 0.35)),
        pen.fill(ellipse_d(cx - 52, 100, 11, 7), light(leaf, 0.3)),
        pen.line(f"M{num(cx + 18)} 104 q14 8 28 2 M{num(cx - 44)} 136 q12 6 24 0", shade(leaf, 0.35), 3),
    ]
    if strands:
        for x, length in ((cx - 60, 40), (cx - 30, 56), (cx + 10, 44), (cx + 44, 52), (cx + 66, 34)):
            d = f"M{num(x)} {num(128 + (x - cx) * 0.05)} q-4 {num(length / 2)} 2 {num(length)}"
            body += [pen.line(d, OUTLINE, 8), pen.line(d, light(leaf, 0.15), 4)]
    if petals:
        for x, y in ((cx - 40, 96), (cx + 30, 70), (cx + 50, 128), (cx - 10, 118), (cx - 62, 130), (cx + 8, 40)):
            body.append(pen.fill(circle_d(x, y, 5), light(leaf, 0.6)))
    return Prop(w, h, body)


def pine(pen, p, snow=False, leaf=None):
    w, h = 160, 248
    cx = w / 2
    leaf = leaf or p["leaf"]
    tiers = []
    for top, half, base_y in ((26, 38, 104), (70, 54, 160), (118, 68, 212)):
        tiers.append(
            f"M{num(cx)} {num(top)} C{num(cx + 10)} {num(top + 12)} {num(cx + half - 6)} {num(base_y - 20)} {num(cx + half)} {num(base_y - 6)} "
            f"Q{num(cx + half - 4)} {num(base_y + 4)} {num(cx + half - 16)} {num(base_y)} Q{num(cx)} {num(base_y + 12)} "
            f"{num(cx - half + 16)} {num(base_y)} Q{num(cx - half + 4)} {num(base_y + 4)} {num(cx - half)} {num(base_y - 6)} "
            f"C{num(cx - half + 6)} {num(base_y - 20)} {num(cx - 10)} {num(top + 12)} {num(cx)} {num(top)} Z"
        )
    stem = trunk(w, h, 14, 10, 200)
    body = [shadow(w, h, 56)]
    body += joined(pen, [stem] + tiers)
    body.append(pen.fill(stem, p["wood"]))
    for d in reversed(tiers):
        body += [pen.fill(d, shade(leaf, 0.28)), pen.fill(d, leaf, transform=about(cx - 12, top_of(d), 0.86))]
        body.append(pen.outline(d))
    body.append(pen.line(f"M{num(cx - 6)} 44 L{num(cx - 22)} 88 M{num(cx - 10)} 96 L{num(cx - 32)} 144", light(leaf, 0.3), 4))
    if snow:
        for top, half in ((26, 38), (70, 54), (118, 68)):
            cap = (
                f"M{num(cx)} {num(top - 2)} C{num(cx + 12)} {num(top + 10)} {num(cx + half * 0.6)} {num(top + 30)} {num(cx + half * 0.55)} {num(top + 36)} "
                f"Q{num(cx + half * 0.3)} {num(top + 30)} {num(cx + 4)} {num(top + 40)} Q{num(cx - half * 0.25)} {num(top + 28)} "
                f"{num(cx - half * 0.55)} {num(top + 36)} C{num(cx - half * 0.6)} {num(top + 30)} {num(cx - 12)} {num(top + 10)} {num(cx)} {num(top - 2)} Z"
            )
            body += pen.solid(cap, "#F4F8FB")
    return Prop(w, h, body)


def dead_tree(pen, p, wood=None, embers=False, frost=False):
    w, h = 176, 224
    cx = w / 2
    wood = wood or p["wood"]
    limbs = [
        (f"M{num(cx)} {h - FOOT} C{num(cx - 4)} 150 {num(cx + 6)} 110 {num(cx - 2)} 60", 24),
        (f"M{num(cx)} 130 C{num(cx + 20)} 112 {num(cx + 44)} 104 {num(cx + 58)} 74", 13),
        (f"M{num(cx + 40)} 100 L{num(cx + 70)} 98", 8),
        (f"M{num(cx - 2)} 104 C{num(cx - 22)} 92 {num(cx - 42)} 88 {num(cx - 56)} 58", 12),
        (f"M{num(cx - 34)} 86 L{num(cx - 60)} 92", 8),
        (f"M{num(cx - 2)} 64 L{num(cx + 14)} 36", 9),
        (f"M{num(cx - 2)} 70 L{num(cx - 16)} 40", 8),
    ]
    body = [shadow(w, h, 46)]
    body += [pen.line(d, OUTLINE, width + pen.width * 2) for d, width in limbs]
    body += [pen.line(d, wood, width) for d, width in limbs]
    body.append(pen.line(f"M{num(cx - 5)} 196 C{num(cx - 8)} 160 {num(cx)} 120 {num(cx - 6)} 80", light(wood, 0.3), 4))
    body.append(pen.line(f"M{num(cx + 5)} 190 C{num(cx + 3)} 170 {num(cx + 6)} 150 {num(cx + 4)} 130", shade(wood, 0.3), 4))
    root = f"M{num(cx - 24)} {h - FOOT} Q{num(cx - 10)} {h - FOOT - 8} {num(cx - 6)} {h - FOOT - 24} L{num(cx + 8)} {h - FOOT - 24} Q{num(cx + 10)} {h - FOOT - 8} {num(cx + 26)} {h - FOOT} Z"
    body += pen.solid(root, wood)
    if embers:
        for x, y in ((cx + 56, 76), (cx - 54, 60), (cx + 12, 40), (cx - 4, 150)):
            body += [pen.fill(circle_d(x, y, 6), p["accent"]), pen.fill(circle_d(x - 1, y - 1, 2.5), light(p["accent"], 0.6))]
    if frost:
        for d, _ in limbs[1:]:
            body.append(pen.line(d, "#F4F8FB", 4, transform="translate(0 -4)"))
    return Prop(w, h, body)


def acacia(pen, p):
    w, h = 224, 208
    cx = w / 2
    crowns = [ellipse_d(cx - 40, 62, 58, 26), ellipse_d(cx + 40, 58, 60, 28), ellipse_d(cx, 44, 54, 26)]
    limbs = [
        (f"M{num(cx)} {h - FOOT} C{num(cx - 2)} 150 {num(cx + 4)} 120 {num(cx)} 100", 18),
        (f"M{num(cx)} 110 C{num(cx - 20)} 96 {num(cx - 34)} 84 {num(cx - 44)} 66", 10),
        (f"M{num(cx)} 104 C{num(cx + 24)} 94 {num(cx + 36)} 80 {num(cx + 44)} 64", 10),
    ]
    body = [shadow(w, h, 50)]
    body += [pen.line(d, OUTLINE, width + pen.width * 2) for d, width in limbs]
    body += joined(pen, crowns)
    body += [pen.line(d, p["wood"], width) for d, width in limbs]
    body += shaded(pen, crowns, p["leaf"], (cx - 10, 34), 0.86)
    body += [pen.fill(ellipse_d(cx - 20, 34, 24, 7), light(p["leaf"], 0.35))]
    return Prop(w, h, body)


def cactus(pen, p, small=False):
    w, h = (88, 112) if small else (112, 176)
    cx = w / 2
    green = p["leaf"]
    top = 24
    body_d = f"M{num(cx - 18)} {h - FOOT} V{num(top + 18)} A18 18 0 0 1 {num(cx + 18)} {num(top + 18)} V{h - FOOT} Z"
    shapes = [body_d]
    if not small:
        shapes.append(f"M{num(cx - 16)} 108 H{num(cx - 36)} A10 10 0 0 1 {num(cx - 46)} 98 V70 A10 10 0 0 1 {num(cx - 26)} 70 V88 H{num(cx - 16)} Z")
        shapes.append(f"M{num(cx + 16)} 92 H{num(cx + 32)} V58 A10 10 0 0 1 {num(cx + 52)} 58 V92 A18 18 0 0 1 {num(cx + 34)} 110 H{num(cx + 16)} Z")
    body = [shadow(w, h, 30 if small else 40)]
    body += joined(pen, shapes)
    body += [pen.fill(d, green) for d in shapes]
    body.append(pen.fill(f"M{num(cx + 6)} {h - FOOT} V{num(top + 20)} A14 16 0 0 1 {num(cx + 18)} {num(top + 22)} V{h - FOOT} Z", shade(green, 0.25)))
    body.append(pen.line(f"M{num(cx - 8)} {num(top + 22)} V{h - FOOT - 6} M{num(cx + 2)} {num(top + 14)} V{h - FOOT - 6}", shade(green, 0.32), 3))
    body.append(pen.line(f"M{num(cx - 11)} {num(top + 26)} V{num(top + 60)}", light(green, 0.4), 4))
    for y in range(top + 30, h - FOOT - 10, 22):
        body.append(pen.fill(circle_d(cx - 20, y, 2.4), light(green, 0.7)))
        body.append(pen.fill(circle_d(cx + 20, y + 10, 2.4), light(green, 0.7)))
    bloom = circle_d(cx - 2, top + 2, 8)
    body += pen.solid(bloom, p.get("bloom", "#E8708A"))
    body.append(pen.fill(circle_d(cx - 2, top + 2, 3), "#F6D36A"))
    return Prop(w, h, body)


def giant_mushroom(pen, p):
    w, h = 192, 224
    cx = w / 2
    stem = f"M{num(cx - 22)} {h - FOOT} C{num(cx - 16)} 160 {num(cx - 14)} 130 {num(cx - 16)} 104 H{num(cx + 16)} C{num(cx + 14)} 130 {num(cx + 18)} 160 {num(cx + 24)} {h - FOOT} Z"
    cap = f"M{num(cx - 84)} 110 C{num(cx - 84)} 40 {num(cx - 40)} 18 {num(cx)} 18 C{num(cx + 40)} 18 {num(cx + 84)} 40 {num(cx + 84)} 110 Q{num(cx)} 92 {num(cx - 84)} 110 Z"
    body = [shadow(w, h, 56)]
    body += joined(pen, [stem, cap])
    body += [pen.fill(stem, "#E6DCCB"), pen.fill(f"M{num(cx + 4)} {h - FOOT} C{num(cx + 4)} 160 {num(cx + 6)} 130 {num(cx + 4)} 104 H{num(cx + 16)} C{num(cx + 14)} 130 {num(cx + 18)} 160 {num(cx + 24)} {h - FOOT} Z", "#C9BBA6")]
    body += shaded(pen, [cap], p["accent"], (cx - 30, 30), 0.86)
    body.append(pen.line(f"M{num(cx - 76)} 108 Q{num(cx)} 90 {num(cx + 76)} 108", shade(p["accent"], 0.4), 6))
    for x, y, r in ((cx - 44, 60, 11), (cx + 8, 40, 13), (cx + 48, 72, 9), (cx - 10, 78, 7)):
        body.append(pen.fill(ellipse_d(x, y, r, r * 0.8), light(p["accent"], 0.65)))
    body.append(pen.fill(ellipse_d(cx - 30, 34, 16, 7), light(p["accent"], 0.4)))
    return Prop(w, h, body)


def pillar(pen, p):
    w, h = 112, 208
    cx = w / 2
    stone = p["rock"]
    column = f"M{num(cx - 24)} 172 V58 L{num(cx - 14)} 44 L{num(cx - 2)} 56 L{num(cx + 8)} 38 L{num(cx + 24)} 52 V172 Z"
    plinth = f"M{num(cx - 40)} {h - FOOT} V172 H{num(cx + 40)} V{h - FOOT} Z"
    cap = f"M{num(cx - 34)} 172 V160 H{num(cx + 34)} V172 Z"
    body = [shadow(w, h, 48)]
    body += joined(pen, [column, plinth, cap])
    body += [pen.fill(column, stone), pen.fill(f"M{num(cx + 10)} 172 V48 L{num(cx + 24)} 52 V172 Z", shade(stone, 0.22))]
    body.append(pen.line(f"M{num(cx - 10)} 66 V156 M{num(cx + 2)} 62 V156", shade(stone, 0.2), 4))
    body.append(pen.line(f"M{num(cx - 17)} 64 V150", light(stone, 0.4), 4))
    body += [pen.fill(plinth, shade(stone, 0.12)), pen.fill(cap, light(stone, 0.2))]
    body.append(pen.line(f"M{num(cx - 34)} 182 H{num(cx + 34)}", light(stone, 0.3), 3))
    body.append(pen.fill(ellipse_d(cx - 30, 180, 12, 6), p["leaf"]))
    return Prop(w, h, body)


def lantern(pen, p):
    w, h = 96, 176
    cx = w / 2
    stone = p["rock"]
    parts = [
        f"M{num(cx - 30)} {h - FOOT} V{h - FOOT - 14} H{num(cx + 30)} V{h - FOOT} Z",
        f"M{num(cx - 12)} {h - FOOT - 14} V92 H{num(cx + 12)} V{h - FOOT - 14} Z",
        f"M{num(cx - 26)} 92 V80 H{num(cx + 26)} V92 Z",
        f"M{num(cx - 20)} 80 V48 H{num(cx + 20)} V80 Z",
        f"M{num(cx - 40)} 50 Q{num(cx)} 16 {num(cx + 40)} 50 Z",
        circle_d(cx, 22, 7),
    ]
    body = [shadow(w, h, 36)]
    body += joined(pen, parts)
    colours = [shade(stone, 0.12), stone, light(stone, 0.15), stone, shade(stone, 0.05), stone]
    body += [pen.fill(d, c) for d, c in zip(parts, colours)]
    body.append(pen.fill(f"M{num(cx - 10)} 74 V56 H{num(cx + 10)} V74 Z", "#F6C75A"))
    body.append(pen.fill(f"M{num(cx - 6)} 70 V60 H{num(cx + 6)} V70 Z", "#FFF0B8"))
    body.append(pen.line(f"M{num(cx - 6)} 100 V140", light(stone, 0.4), 4))
    body.append(pen.line(f"M{num(cx - 30)} 48 Q{num(cx)} 24 {num(cx + 14)} 30", light(stone, 0.35), 4))
    return Prop(w, h, body)


# ----------------------------------------------------------------- bushes and grass


def bush(pen, p, leaf=None, berries=None, frost=False):
    w, h = 128, 104
    cx = w / 2
    leaf = leaf or p["leaf"]
    balls = [circle_d(cx - 28, 62, 26), circle_d(cx + 28, 62, 26), circle_d(cx, 46, 32)]
    body = [shadow(w, h, 50)]
    body += joined(pen, balls)
    body += shaded(pen, balls, leaf, (cx - 14, 30))
    body.append(pen.fill(ellipse_d(cx - 10, 30, 14, 7), light(leaf, 0.35)))
    body.append(pen.line(f"M{num(cx + 12)} 60 q10 6 20 0", shade(leaf, 0.35), 3))
    if berries:
        for x, y in ((cx - 30, 58), (cx + 20, 42), (cx + 34, 66), (cx - 6, 64)):
            body += pen.solid(circle_d(x, y, 5), berries)
    if frost:
        for x, y, r in ((cx - 4, 18, 16), (cx - 34, 40, 10), (cx + 30, 40, 11)):
            body += pen.solid(ellipse_d(x, y, r, r * 0.5), "#F4F8FB")
    return Prop(w, h, body)


def dry_bush(pen, p, twig=None, green=None, embers=False):
    """A thorny tangle of twigs: a tumbleweed of the dry lands."""
    w, h = 128, 104
    cx = w / 2
    twig = twig or p["wood"]
    twigs = []
    for i, a in enumerate(range(200, 345, 16)):
        rad = math.radians(a)
        length = 44 + (i % 3) * 8
        x2, y2 = cx + math.cos(rad) * length, h - FOOT + math.sin(rad) * length * 0.9
        mx, my = cx + math.cos(rad) * length * 0.5, h - FOOT + math.sin(rad) * length * 0.5
        twigs.append(f"M{num(cx)} {h - FOOT} Q{num(mx + 6)} {num(my)} {num(x2)} {num(y2)}")
        twigs.append(f"M{num(mx)} {num(my)} l{num(math.cos(rad + 0.7) * 14)} {num(math.sin(rad + 0.7) * 14)}")
    body = [shadow(w, h, 46)]
    body += [pen.line(d, OUTLINE, 5 + pen.width * 2) for d in twigs]
    body += [pen.line(d, twig, 5) for d in twigs]
    if green:
        for x, y in ((cx - 26, 50), (cx + 22, 44), (cx - 2, 34), (cx + 36, 64)):
            body += pen.solid(ellipse_d(x, y, 9, 6), green)
    if embers:
        for x, y in ((cx - 30, 52), (cx + 26, 40), (cx + 4, 30)):
            body += [pen.fill(circle_d(x, y, 6), p["accent"]), pen.fill(circle_d(x, y, 2.5), "#FFE0A0")]
    return Prop(w, h, body)


def reeds(pen, p):
    w, h = 96, 136
    cx = w / 2
    leaf = p["leaf"]
    blades = [
        f"M{num(cx - 6)} {h - FOOT} Q{num(cx - 14)} 70 {num(cx - 34)} 40",
        f"M{num(cx)} {h - FOOT} Q{num(cx + 2)} 60 {num(cx - 4)} 14",
        f"M{num(cx + 4)} {h - FOOT} Q{num(cx + 12)} 70 {num(cx + 32)} 34",
        f"M{num(cx + 8)} {h - FOOT} Q{num(cx + 26)} 90 {num(cx + 40)} 74",
        f"M{num(cx - 10)} {h - FOOT} Q{num(cx - 28)} 96 {num(cx - 40)} 84",
    ]
    heads = [ellipse_d(cx - 26, 50, 6, 13), ellipse_d(cx - 2, 26, 6, 14), ellipse_d(cx + 26, 44, 6, 13)]
    body = [shadow(w, h, 34)]
    body += [pen.line(d, OUTLINE, 6 + pen.width * 2) for d in blades]
    body += joined(pen, heads)
    body += [pen.line(d, leaf, 6) for d in blades]
    body += [pen.fill(d, "#7A5236") for d in heads]
    body += [pen.fill(ellipse_d(cx - 28, 46, 2, 6), "#A87A52"), pen.fill(ellipse_d(cx - 4, 22, 2, 6), "#A87A52")]
    return Prop(w, h, body)


def grass_tuft(pen, p, leaf=None, dots=None):
    w, h = 80, 60
    cx = w / 2
    leaf = leaf or p["leaf"]
    blades = [
        f"M{num(cx - 14)} {h - FOOT} Q{num(cx - 18)} 30 {num(cx - 28)} 16 Q{num(cx - 10)} 26 {num(cx - 4)} {h - FOOT} Z",
        f"M{num(cx - 6)} {h - FOOT} Q{num(cx - 4)} 20 {num(cx + 2)} 6 Q{num(cx + 8)} 22 {num(cx + 6)} {h - FOOT} Z",
        f"M{num(cx + 2)} {h - FOOT} Q{num(cx + 14)} 24 {num(cx + 28)} 18 Q{num(cx + 18)} 32 {num(cx + 14)} {h - FOOT} Z",
    ]
    body = [shadow(w, h, 24)]
    body += [pen.line(d, OUTLINE, 3 * 2) for d in blades]
    body += [pen.fill(d, leaf) for d in blades]
    body.append(pen.fill(blades[1], light(leaf, 0.25), transform=about(cx, h - FOOT, 0.7)))
    if dots:
        for x, y in ((cx - 26, 18), (cx + 2, 8), (cx + 26, 20)):
            body.append(pen.line(circle_d(x, y, 4), OUTLINE, 3))
            body.append(pen.fill(circle_d(x, y, 4), dots))
    return Prop(w, h, body)


# ----------------------------------------------------------------- stones


def pebbles(pen, p, stone=None, square=False):
    w, h = 96, 56
    cx = w / 2
    stone = stone or p["rock"]
    if square:
        shapes = [poly([(cx - 32, 40), (cx - 30, 24), (cx - 12, 22), (cx - 10, 40)]), poly([(cx + 4, 42), (cx + 6, 28), (cx + 24, 26), (cx + 28, 42)]), poly([(cx - 8, 30), (cx - 4, 18), (cx + 8, 20), (cx + 6, 30)])]
    else:
        shapes = [ellipse_d(cx - 20, 34, 16, 10), ellipse_d(cx + 16, 36, 14, 9), ellipse_d(cx - 2, 24, 10, 7)]
    body = [shadow(w, h, 36)]
    for d in shapes:
        body += pen.blob(d, stone, (cx - 10, 18), 0.82)
    return Prop(w, h, body)


def rock(pen, p, stone=None, moss=None, snow=False, glow=None, layered=False, block=False):
    """A faceted boulder: a light top plane, a shaded side, a pebble at its foot."""
    w, h = 144, 112
    foot = h - FOOT
    stone = stone or p["rock"]
    if block:
        outline = poly([(14, foot), (12, 42), (58, 28), (122, 36), (128, foot)])
        top = poly([(12, 42), (58, 28), (122, 36), (78, 50)])
        side = poly([(78, 50), (122, 36), (128, foot), (82, foot)])
        seams = "M78 50 L82 98 M30 70 L60 74"
    else:
        outline = poly([(12, foot), (18, 64), (40, 38), (72, 24), (104, 30), (126, 54), (134, foot)])
        top = poly([(40, 38), (72, 24), (104, 30), (92, 50), (54, 54)])
        side = poly([(92, 50), (104, 30), (126, 54), (134, foot), (96, foot)])
        seams = "M54 54 L44 80 M92 50 L96 98 M54 54 L92 50"
    pebble = ellipse_d(124, foot - 2, 12, 8)
    body = [shadow(w, h, 66), pen.line(outline, OUTLINE, pen.width * 2), pen.line(pebble, OUTLINE, pen.width * 2)]
    body += [pen.fill(outline, stone), pen.fill(top, light(stone, 0.22)), pen.fill(side, shade(stone, 0.22))]
    body.append(pen.line(seams, shade(stone, 0.32), 3))
    body.append(pen.line("M48 42 L70 32", light(stone, 0.55), 4))
    if layered:
        body.append(pen.line("M18 72 Q56 66 94 74 M16 86 Q60 80 130 88", shade(stone, 0.25), 4))
    if moss:
        body += pen.solid("M40 40 Q60 18 100 28 Q96 40 84 40 Q66 50 50 46 Q44 46 40 40 Z", moss)
    if snow:
        body += pen.solid("M36 42 Q56 18 104 26 L116 40 Q100 36 92 46 Q72 42 60 52 Q48 46 36 42 Z", "#F4F8FB")
    if glow:
        crack = "M32 62 L46 76 L38 90 M46 76 L62 80 M104 62 L112 84"
        body += [pen.line(crack, OUTLINE, 9), pen.line(crack, glow, 5), pen.line(crack, light(glow, 0.6), 1.5)]
    body += [pen.outline(outline), pen.fill(pebble, shade(stone, 0.1)), pen.fill(ellipse_d(121, foot - 5, 6, 3), light(stone, 0.3)), pen.outline(pebble)]
    return Prop(w, h, body)


def crystals(pen, p, colour=None):
    w, h = 112, 144
    cx = w / 2
    colour = colour or p["accent"]
    prisms = [
        ([(cx - 8, h - FOOT), (cx - 14, 40), (cx, 16), (cx + 14, 40), (cx + 8, h - FOOT)], 0),
        ([(cx - 20, h - FOOT), (cx - 40, 64), (cx - 34, 50), (cx - 14, 76), (cx - 8, h - FOOT)], 1),
        ([(cx + 8, h - FOOT), (cx + 16, 80), (cx + 36, 62), (cx + 40, 76), (cx + 22, h - FOOT)], 1),
    ]
    body = [shadow(w, h, 40)]
    body += joined(pen, [poly(pts) for pts, _ in prisms])
    for pts, back in prisms:
        body.append(pen.fill(poly(pts), shade(colour, 0.12) if back else colour))
        half = [pts[0], pts[1], pts[2], ((pts[2][0] + pts[0][0]) / 2, pts[0][1])]
        body.append(pen.fill(poly(half), light(colour, 0.35)))
    body.append(pen.line(f"M{num(cx)} 22 L{num(cx)} {h - FOOT - 6}", light(colour, 0.7), 2.5))
    body += pen.spark(cx + 24, 30, 9)
    return Prop(w, h, body)


def bones(pen, p, bone=None):
    w, h = 112, 72
    cx = w / 2
    bone = bone or p.get("bone", "#E6DDC8")
    skull = f"M{num(cx - 34)} 44 C{num(cx - 36)} 20 {num(cx - 8)} 14 {num(cx - 2)} 30 C{num(cx + 2)} 40 {num(cx - 6)} 52 {num(cx - 14)} 54 V{h - FOOT} H{num(cx - 30)} V52 Q{num(cx - 34)} 50 {num(cx - 34)} 44 Z"
    shaft = f"M{num(cx - 2)} 50 L{num(cx + 34)} 40"
    ends = [circle_d(cx - 2, 46, 6), circle_d(cx, 55, 6), circle_d(cx + 34, 35, 6), circle_d(cx + 38, 44, 6)]
    body = [shadow(w, h, 44)]
    body += [pen.line(shaft, OUTLINE, 10 + pen.width * 2)]
    body += joined(pen, [skull] + ends)
    body += [pen.line(shaft, bone, 10)] + [pen.fill(d, bone) for d in ends]
    body += [pen.fill(skull, bone), pen.fill(f"M{num(cx - 30)} 52 V{h - FOOT} H{num(cx - 14)} V54 Z", shade(bone, 0.15))]
    body += [pen.fill(ellipse_d(cx - 24, 38, 5, 6), OUTLINE), pen.fill(ellipse_d(cx - 11, 38, 4, 5), OUTLINE)]
    body.append(pen.fill(ellipse_d(cx - 22, 24, 7, 3), light(bone, 0.5)))
    return Prop(w, h, body)


def stump(pen, p, wood=None, moss=None):
    w, h = 112, 88
    cx = w / 2
    wood = wood or p["wood"]
    side = f"M{num(cx - 34)} 40 V{h - FOOT - 4} Q{num(cx - 44)} {h - FOOT + 2} {num(cx - 46)} {h - FOOT + 2} H{num(cx + 46)} Q{num(cx + 44)} {h - FOOT + 2} {num(cx + 34)} {h - FOOT - 4} V40 Z"
    top = ellipse_d(cx, 40, 34, 12)
    body = [shadow(w, h, 48)]
    body += joined(pen, [side, top])
    body += [pen.fill(side, wood), pen.fill(f"M{num(cx + 10)} 44 V{h - FOOT} H{num(cx + 46)} Q{num(cx + 44)} {h - FOOT + 2} {num(cx + 34)} {h - FOOT - 4} V40 Z", shade(wood, 0.25))]
    body.append(pen.line(f"M{num(cx - 20)} 52 V{h - FOOT - 6} M{num(cx - 4)} 54 V{h - FOOT - 4}", shade(wood, 0.3), 3))
    body += [pen.fill(top, mix(wood, "#E8C896", 0.55)), pen.line(ellipse_d(cx, 40, 22, 7), shade(wood, 0.1), 2.5), pen.line(ellipse_d(cx, 40, 10, 3.5), shade(wood, 0.1), 2.5), pen.outline(top)]
    if moss:
        body += pen.solid(f"M{num(cx - 34)} 56 Q{num(cx - 20)} 50 {num(cx - 12)} 62 Q{num(cx - 20)} 70 {num(cx - 34)} 66 Z", moss)
    return Prop(w, h, body)


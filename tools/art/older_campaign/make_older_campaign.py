#!/usr/bin/env python3
"""Writes the pictures of the older campaign: the three chapter maps with their
path, the markers drawn on them (stage flag, chest, fight badge, the ring
under a marker that can be fought), the chapter picture of the list and the
five foods that chests pay.

    tools/art/older_campaign/make_older_campaign.py

The marker places below are the ones the map scenes use
(src/content/scenes/older_campaign/older_map_layouts.cpp), in world units with
y up; a map is 20 x 11.25 units at 96 pixels a unit, centred on the origin.
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))

import drawings as draw  # noqa: E402
from svg import OUTLINE, WHITE, Defs, Pen, circle_d, document, ellipse_d, light, poly, rrect, shade, write  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "pictures"))
UNIT = 96
MAP_W, MAP_H = 1920, 1080
PEN = Pen(5)

# The path of each map from the player's start through every marker, and the boss's place.
MAPS = {
    1: {
        "name": "鬼怪森林",
        "base": "#56704A", "patch": "#4A6340", "light": "#6A8458", "road": "#C9B68A",
        "tree": "#3F6B3A", "trunk": "#5A4030", "prop": "tree",
        "path": [(-8.2, -2.2), (-6.0, -0.6), (-3.6, 1.8), (-1.0, 0.0), (1.6, -1.8), (4.0, 0.2), (6.6, 2.2)],
        "boss": (8.4, 0.6),
    },
    2: {
        "name": "枯木小亭",
        "base": "#B39A62", "patch": "#A38A55", "light": "#C6AE76", "road": "#E6D6A8",
        "tree": "#7A5A3A", "trunk": "#5A4030", "prop": "dead",
        "path": [(-8.2, 2.4), (-6.2, 0.6), (-4.0, -1.8), (-1.4, -0.4), (0.8, 2.0), (3.4, 0.8), (6.0, -1.6)],
        "boss": (8.2, -0.2),
    },
    3: {
        "name": "地牢",
        "base": "#6E6A72", "patch": "#625E66", "light": "#807C84", "road": "#A89E8E",
        "tree": "#8A8590", "trunk": "#4A4650", "prop": "pillar",
        "path": [(-8.2, 0.0), (-5.8, 1.8), (-3.2, 0.2), (-0.8, -2.0), (1.8, -0.4), (4.2, 1.8), (6.6, -0.6)],
        "boss": (8.4, 1.4),
    },
}


def px(point):
    x, y = point
    return ((x + 10) * UNIT, (5.625 - y) * UNIT)


def near_path(x, y, points, clearance):
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        if math.hypot(x - (ax + t * dx), y - (ay + t * dy)) < clearance:
            return True
    return any(math.hypot(x - px_, y - py_) < clearance * 1.3 for px_, py_ in points)


def tree(cx, cy, colour, trunk):
    return [
        PEN.ground(cx, cy, 42, 10),
        PEN.solid(rrect(cx - 9, cy - 46, 18, 46, 4), trunk),
        PEN.blob(circle_d(cx, cy - 78, 46), colour, (cx - 12, cy - 90), 0.8,
                 circle_d(cx - 18, cy - 96, 12)),
    ]


def dead_tree(cx, cy, colour, trunk):
    d = (f"M{cx - 8} {cy} L{cx - 6} {cy - 60} L{cx - 30} {cy - 96} L{cx - 22} {cy - 100} L{cx - 2} {cy - 72} "
         f"L{cx + 2} {cy - 110} L{cx + 10} {cy - 108} L{cx + 8} {cy - 70} L{cx + 28} {cy - 92} L{cx + 34} {cy - 86} "
         f"L{cx + 8} {cy - 52} L{cx + 8} {cy} Z")
    return [PEN.ground(cx, cy, 36, 9), PEN.blob(d, colour, (cx - 4, cy - 60), 0.86)]


def pillar(cx, cy, colour, trunk):
    return [
        PEN.ground(cx, cy, 34, 9),
        PEN.blob(rrect(cx - 22, cy - 120, 44, 120, 6), colour, (cx - 8, cy - 60), 0.82),
        PEN.solid(rrect(cx - 30, cy - 132, 60, 18, 4), light(colour, 0.2)),
        PEN.solid(rrect(cx - 30, cy - 12, 60, 14, 4), shade(colour, 0.2)),
    ]


PROPS = {"tree": tree, "dead": dead_tree, "pillar": pillar}


def map_ground(number, look):
    rng = random.Random(number * 31)
    parts = [PEN.fill(f"M0 0 H{MAP_W} V{MAP_H} H0 Z", look["base"])]
    if look["prop"] == "pillar":
        # Flagstones, laid in rows with a staggered joint.
        for row in range(0, MAP_H // 96 + 1):
            for col in range(-1, MAP_W // 128 + 1):
                x = col * 128 + (64 if row % 2 else 0)
                tone = look["patch"] if (row + col) % 3 == 0 else look["base"]
                parts.append(PEN.fill(rrect(x + 4, row * 96 + 4, 120, 88, 10), tone))
                parts.append(PEN.line(rrect(x + 4, row * 96 + 4, 120, 88, 10), shade(look["base"], 0.25), 3))
    else:
        for _ in range(40):
            x, y = rng.uniform(0, MAP_W), rng.uniform(0, MAP_H)
            parts.append(PEN.fill(ellipse_d(x, y, rng.uniform(60, 160), rng.uniform(30, 70)),
                                  rng.choice([look["patch"], look["light"]])))
    points = [px(p) for p in look["path"]]
    road = "M" + " L".join(f"{x:.0f} {y:.0f}" for x, y in points)
    parts.append(PEN.line(road, shade(look["road"], 0.25), 64))
    parts.append(PEN.line(road, look["road"], 52))
    # Footsteps along the road, a dash every so often.
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        steps = int(math.hypot(bx - ax, by - ay) // 40)
        for i in range(1, steps):
            t = i / steps
            parts.append(PEN.fill(circle_d(ax + t * (bx - ax), ay + t * (by - ay), 5), shade(look["road"], 0.35)))
    for x, y in points:
        parts.append(PEN.fill(ellipse_d(x, y + 30, 70, 26), shade(look["road"], 0.15)))
    bx, by = px(look["boss"])
    parts.append(PEN.fill(ellipse_d(bx, by + 40, 90, 30), shade(look["road"], 0.2)))
    # Scenery keeps off the road and the markers, and off the middle band's edges least of all.
    props = []
    for _ in range(400):
        if len(props) >= 34:
            break
        x, y = rng.uniform(-9.6, 9.6), rng.uniform(-5.4, 5.4)
        if near_path(x, y, look["path"] + [look["boss"]], 1.25):
            continue
        if any(math.hypot(x - ox, y - oy) < 1.1 for ox, oy in props):
            continue
        props.append((x, y))
    for x, y in sorted(props, key=lambda p: -p[1]):
        cx, cy = px((x, y))
        parts += PROPS[look["prop"]](round(cx), round(cy), look["tree"], look["trunk"])
    return document(MAP_W, MAP_H, parts)


# ----------------------------------------------------------------- markers


def stage_flag():
    pole = rrect(58, 18, 8, 86, 3)
    flag = "M66 20 L110 32 L66 48 Z"
    return [
        PEN.ground(64, 108, 44, 10),
        PEN.blob("M20 108 Q24 84 64 82 Q104 84 108 108 Z", "#7CB45A", (60, 92), 0.86),
        PEN.solid(pole, "#8A6A4A"),
        PEN.blob(flag, "#E05A4E", (72, 30), 0.8),
        PEN.solid(circle_d(62, 16, 7), draw.GOLD),
    ]


def fight_badge():
    return [
        PEN.ground(64, 114, 42, 9),
        PEN.blob(circle_d(64, 62, 48), "#E05A4E", (56, 52), 0.86, circle_d(46, 40, 10)),
        draw.sword(PEN, angle=45, size=0.6),
        draw.sword(PEN, angle=-45, size=0.6),
    ]


def taunt_ring():
    defs = Defs()
    glow = defs.radial([(0, "#FFD66B", 0), (0.62, "#FFD66B", 0), (0.8, "#FFB13D", 0.75), (1, "#FFB13D", 0)])
    body = [
        PEN.fill(ellipse_d(96, 48, 92, 44), glow),
        PEN.line(ellipse_d(96, 48, 70, 30), "#FFE9A8", 4, opacity="0.8"),
    ]
    return body, defs


# ----------------------------------------------------------------- list


def shrine_picture():
    w, h = 480, 320
    parts = [PEN.fill(f"M0 0 H{w} V{h} H0 Z", "#A9D7E8"),
             PEN.fill(f"M0 210 Q240 170 480 210 V320 H0 Z", "#7CB45A"),
             PEN.fill("M200 320 Q230 250 240 214 Q250 250 280 320 Z", "#E6D6A8")]
    for cx, cy in [(60, 220), (120, 236), (380, 228), (430, 214), (30, 260), (460, 262)]:
        parts += tree(cx, cy, "#F2A7C0" if cx % 3 else "#4F8A45", "#6B4A33")
    gate = "M160 90 H320 L312 112 H168 Z"
    parts += [
        PEN.ground(240, 214, 110, 12),
        PEN.solid(rrect(178, 104, 20, 110, 4), "#D9483B"),
        PEN.solid(rrect(282, 104, 20, 110, 4), "#D9483B"),
        PEN.blob(gate, "#D9483B", (240, 98), 0.86),
        PEN.solid(rrect(170, 126, 140, 14, 4), "#B83A30"),
        PEN.solid(rrect(226, 112, 28, 22, 3), draw.GOLD),
    ]
    return document(w, h, parts)


# ----------------------------------------------------------------- foods


def apple():
    return [PEN.ground(64, 112, 40, 9),
            PEN.blob("M64 40 C30 24 12 60 24 88 C34 110 54 114 64 106 C74 114 94 110 104 88 C116 60 98 24 64 40 Z",
                     "#E0473C", (54, 58), 0.84, "M36 58 Q40 44 52 42 Q44 52 42 64 Z"),
            PEN.solid("M62 40 Q60 26 66 16 L72 18 Q66 28 68 40 Z", "#6B4A33"),
            PEN.solid("M70 28 Q86 12 100 20 Q88 36 70 28 Z", "#6CBF4A")]


def durian():
    body = ellipse_d(64, 70, 44, 38)
    spikes = [PEN.solid(poly([(64 + 40 * math.cos(a), 70 + 34 * math.sin(a)),
                              (64 + 54 * math.cos(a + 0.12), 70 + 48 * math.sin(a + 0.12)),
                              (64 + 40 * math.cos(a + 0.3), 70 + 34 * math.sin(a + 0.3))]), "#8FA83A")
              for a in [i * math.pi / 7 for i in range(14)]]
    return [PEN.ground(64, 114, 44, 9)] + spikes + [
        PEN.blob(body, "#A9C44A", (56, 60), 0.84, ellipse_d(48, 54, 10, 6)),
        PEN.line("M40 60 Q64 74 88 60 M44 82 Q64 92 84 82", shade("#A9C44A", 0.3), 4),
        PEN.solid("M60 32 L62 16 L68 16 L68 32 Z", "#6B4A33")]


def orange():
    return [PEN.ground(64, 112, 40, 9),
            PEN.blob(circle_d(64, 70, 42), "#F59A3D", (54, 60), 0.84, circle_d(46, 52, 9)),
            PEN.fill(circle_d(64, 32, 4), "#6B4A33"),
            PEN.solid("M66 32 Q80 14 98 22 Q86 38 66 32 Z", "#6CBF4A")]


def cola():
    can = rrect(38, 20, 52, 88, 12)
    return [PEN.ground(64, 112, 34, 8),
            PEN.blob(can, "#D9342B", (56, 50), 0.86, rrect(44, 30, 8, 60, 4)),
            PEN.solid(rrect(38, 20, 52, 12, 6), "#C9D2DE"),
            PEN.solid(rrect(38, 96, 52, 12, 6), "#C9D2DE"),
            PEN.line("M44 66 Q64 52 84 66", WHITE, 6)]


def coffee():
    cup = "M26 52 H94 L88 100 Q86 108 78 108 H42 Q34 108 32 100 Z"
    return [PEN.ground(64, 114, 44, 9),
            PEN.line("M92 62 Q114 64 108 82 Q104 92 88 90", OUTLINE, 14),
            PEN.line("M92 62 Q114 64 108 82 Q104 92 88 90", "#F6E7C8", 6),
            PEN.blob(cup, "#F6E7C8", (56, 70), 0.86),
            PEN.solid(ellipse_d(60, 54, 32, 8), "#6B4A33"),
            PEN.line("M48 40 Q42 30 50 22 M66 40 Q60 28 68 16", "#C9D2DE", 5)]


FOODS = {"苹果": apple, "榴莲": durian, "橙子": orange, "可乐": cola, "咖啡": coffee}


def main():
    for number, look in MAPS.items():
        write(ROOT, f"maps/older/{number}/ground", map_ground(number, look))
    write(ROOT, "UI/Campaign/stage", document(128, 128, stage_flag()))
    write(ROOT, "UI/Campaign/chest", document(128, 128, [draw.chest(PEN)]))
    write(ROOT, "UI/Campaign/FightBtn", document(128, 128, fight_badge()))
    ring, defs = taunt_ring()
    write(ROOT, "UI/Campaign/taunt_ring", document(192, 96, ring, defs))
    write(ROOT, "Icon/ZhanYi/林中神社", shrine_picture())
    for name, drawing in FOODS.items():
        write(ROOT, f"Icon/Item/item{name}", document(128, 128, drawing()))
    print("older campaign pictures written")


if __name__ == "__main__":
    if "--help" in sys.argv[1:] or "-h" in sys.argv[1:]:
        print(__doc__.strip())
        sys.exit(0)
    main()

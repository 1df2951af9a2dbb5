"""The five versus maps: ground with a visible centre line, walls and trees.

A versus map is 41 × 25 world units, centred on the origin; the two players
stand on the left and right halves (|x| from 4 to 11). Walls ("围墙") and
trees ("Tree") are separate pictures, because the map template gives each a
box collider; their footprints and the places the layout puts them are
listed in docs/maps.md. The layout is mirrored about the centre line.
"""

import math
from dataclasses import dataclass, field

from svg import OUTLINE, Defs, Pen, circle_d, el, ellipse_d, light, mix, num, poly, shade
from theme import Picture

import grounds
import props
from catalogue import PIXELS_PER_UNIT
from props import FOOT, Prop, joined, shaded, shadow
from texture import Ground, ellipse, flagstones, grass, patches, pebbles, ribbon, smooth_open, speckles, tiles, vignette, wander, wobbly

PEN = Pen(4)
SIZE = (41, 25)


@dataclass
class Obstacle:
    """A wall or tree picture and the box collider the template gives it."""

    name: str  # file name under the map's folder
    tag: str  # "围墙" or "Tree"
    draw: object
    footprint: tuple  # collider size in world units (x, y), centred on the foot
    what: str


@dataclass
class VersusMap:
    key: str  # the word the map name holds, and the template "Prefabs/Map/map" + key
    english: str
    recipe: object  # (ground, palette) -> None
    centre: object  # (ground, palette) -> None, draws the centre line
    palette: dict
    obstacles: list
    layout: list  # (obstacle name, x, y) for the left half and the centre line; mirrored
    extra: dict = field(default_factory=dict)


# ----------------------------------------------------------------- walls and trees


def fence(pen, p, vertical=False):
    wood = p["wood"]
    if vertical:
        # seen from the side of the field: posts one behind the other, rails running away
        w, h = 96, 320
        posts = [(w / 2, y) for y in (52, 132, 212, 292)]
        rails = [f"M{num(x - 5)} 40 H{num(x + 5)} V{h - FOOT - 14} H{num(x - 5)} Z" for x in (w / 2 - 14, w / 2 + 14)]
        body = [shadow(w, h, 30), el("rect", x="24", y="40", width="48", height=num(h - 60), rx="12", fill=OUTLINE, opacity="0.16")]
        body += joined(pen, rails)
        body += [pen.fill(d, shade(wood, 0.12)) for d in rails]
        for x, y in posts:
            post = f"M{num(x - 12)} {num(y + 8)} V{num(y - 24)} L{num(x)} {num(y - 34)} L{num(x + 12)} {num(y - 24)} V{num(y + 8)} Z"
            body += pen.solid(post, wood)
            body.append(pen.fill(f"M{num(x + 3)} {num(y + 6)} V{num(y - 24)} L{num(x + 10)} {num(y - 22)} V{num(y + 6)} Z", shade(wood, 0.22)))
            body.append(pen.line(f"M{num(x - 5)} {num(y - 20)} V{num(y)}", light(wood, 0.35), 3))
        return Prop(w, h, body)
    w, h = 320, 112
    posts = [30 + i * 65 for i in range(5)]
    rails = [f"M20 {y} H300 V{y + 12} H20 Z" for y in (40, 66)]
    body = [shadow(w, h, 150)]
    body += joined(pen, rails)
    body += [pen.fill(d, wood) for d in rails]
    body += [pen.fill(f"M20 {y + 8} H300 V{y + 12} H20 Z", shade(wood, 0.25)) for y in (40, 66)]
    for x in posts:
        post = f"M{x - 11} {h - FOOT + 2} V30 L{x} 18 L{x + 11} 30 V{h - FOOT + 2} Z"
        body += pen.solid(post, shade(wood, 0.08))
        body.append(pen.line(f"M{x - 4} 34 V{h - FOOT - 6}", light(wood, 0.35), 3))
    return Prop(w, h, body)


def masonry(pen, p, vertical=False, stone=None):
    stone = stone or p["rock"]
    top_colour = light(stone, 0.18)
    if vertical:
        w, h = 96, 336
        top = f"M16 20 H80 V{h - FOOT - 40} H16 Z"
        front = f"M16 {h - FOOT - 40} H80 V{h - FOOT} H16 Z"
        body = [shadow(w, h, 44)]
        body += joined(pen, [top, front])
        body += [pen.fill(top, top_colour), pen.fill(front, stone)]
        body.append(pen.line(" ".join(f"M16 {y} H80" for y in range(64, h - FOOT - 40, 44)), shade(stone, 0.18), 3))
        body.append(pen.line(" ".join(f"M48 {y} V{y + 44}" for y in range(20, h - FOOT - 60, 88)), shade(stone, 0.18), 3))
        body.append(pen.line(f"M48 {h - FOOT - 40} V{h - FOOT}", shade(stone, 0.25), 3))
        body.append(pen.line("M24 28 V120", light(stone, 0.45), 4))
        return Prop(w, h, body)
    w, h = 320, 128
    top = "M12 26 H196 L206 34 L220 30 L232 40 H260 L270 32 H308 V56 H12 Z"
    front = f"M12 56 H308 V{h - FOOT} H12 Z"
    body = [shadow(w, h, 156)]
    body += joined(pen, [top, front])
    body += [pen.fill(top, top_colour), pen.fill(front, stone)]
    body.append(pen.line("M12 85 H308", shade(stone, 0.2), 3))
    joints = " ".join(f"M{x} 56 V85" for x in range(60, 308, 74)) + " " + " ".join(f"M{x} 85 V{h - FOOT}" for x in range(24, 308, 74))
    body.append(pen.line(joints, shade(stone, 0.2), 3))
    body.append(pen.line("M22 34 H180", light(stone, 0.45), 4))
    body.append(pen.fill(ellipse_d(250, 58, 30, 8), p.get("moss", p["leaf"]), opacity="0.9"))
    brick = poly([(272, h - FOOT + 6), (276, h - FOOT - 12), (302, h - FOOT - 14), (304, h - FOOT + 6)])
    body += pen.solid(brick, shade(stone, 0.06))
    body.append(pen.line(f"M280 {h - FOOT - 8} H298", light(stone, 0.4), 3))
    return Prop(w, h, body)


def log(pen, p, vertical=False):
    wood = p["wood"]
    if vertical:
        w, h = 96, 320
        side = f"M20 44 V{h - FOOT - 22} A28 22 0 0 0 76 {h - FOOT - 22} V44 Z"
        end = ellipse_d(48, 44, 28, 22)
        body = [shadow(w, h, 40)]
        body += joined(pen, [side, end])
        body += [pen.fill(side, wood), pen.fill(f"M56 44 V{h - FOOT - 22} A28 22 0 0 0 76 {h - FOOT - 22} V44 Z", shade(wood, 0.25))]
        body.append(pen.line(f"M32 80 V{h - FOOT - 40} M44 120 V200", shade(wood, 0.3), 3))
        body += [pen.fill(end, mix(wood, "#E8C896", 0.55)), pen.line(ellipse_d(48, 44, 16, 12), shade(wood, 0.1), 2.5), pen.outline(end)]
        return Prop(w, h, body)
    w, h = 320, 112
    side = "M40 30 H280 A24 34 0 0 1 280 98 H40 Z"
    end = ellipse_d(40, 64, 24, 34)
    body = [shadow(w, h, 150)]
    body += joined(pen, [side, end])
    body += [pen.fill(side, wood), pen.fill("M40 78 H280 A24 34 0 0 1 280 98 H40 Z", shade(wood, 0.25))]
    body.append(pen.line("M80 48 H200 M120 62 H260 M70 80 H150", shade(wood, 0.3), 3))
    body.append(pen.line("M70 38 H250", light(wood, 0.35), 4))
    body += [pen.fill(end, mix(wood, "#E8C896", 0.55)), pen.line(ellipse_d(40, 64, 14, 20), shade(wood, 0.1), 2.5), pen.outline(end)]
    body += pen.solid(ellipse_d(180, 34, 20, 7), p["leaf"])
    return Prop(w, h, body)


def rock_ridge(pen, p, vertical=False):
    stone = p["rock"]
    if vertical:
        w, h = 128, 320
        stones = [(64, 80, 44, 40), (60, 160, 48, 44), (66, 246, 46, 42)]
    else:
        w, h = 320, 120
        stones = [(62, 70, 50, 42), (160, 64, 58, 48), (258, 72, 50, 40)]
    shapes = [wobbly_rock(x, y, rx, ry, i) for i, (x, y, rx, ry) in enumerate(stones)]
    body = [shadow(w, h, w * 0.45 if not vertical else 50)]
    body += joined(pen, shapes)
    body += shaded(pen, shapes, stone, (w * 0.4, 20), 0.86)
    for x, y, rx, ry in stones:
        body.append(pen.fill(ellipse_d(x - rx * 0.35, y - ry * 0.45, rx * 0.3, ry * 0.16), light(stone, 0.35)))
    return Prop(w, h, body)


def wobbly_rock(x, y, rx, ry, seed):
    corners = []
    for i in range(7):
        a = i * math.tau / 7 + seed
        k = 1 + 0.12 * math.sin(i * 2.3 + seed)
        corners.append((x + math.cos(a) * rx * k, y + math.sin(a) * ry * k))
    return poly(corners)


def palm(pen, p):
    w, h = 224, 272
    cx = w / 2
    stem = f"M{num(cx - 8)} {h - FOOT} C{num(cx - 16)} 200 {num(cx - 8)} 140 {num(cx + 14)} 96 L{num(cx + 28)} 102 C{num(cx + 10)} 140 {num(cx + 6)} 200 {num(cx + 12)} {h - FOOT} Z"
    fronds = []
    top = (cx + 20, 92)
    for angle, length in ((200, 92), (235, 80), (280, 70), (320, 84), (350, 96), (160, 80), (20, 78)):
        a = math.radians(angle)
        tx, ty = top[0] + math.cos(a) * length, top[1] + math.sin(a) * length * 0.7 + 24
        mx, my = top[0] + math.cos(a) * length * 0.5, top[1] + math.sin(a) * length * 0.5 - 16
        nx, ny = -math.sin(a) * 12, math.cos(a) * 12
        fronds.append(
            f"M{num(top[0])} {num(top[1])} Q{num(mx + nx)} {num(my + ny)} {num(tx)} {num(ty)} Q{num(mx - nx)} {num(my - ny)} {num(top[0])} {num(top[1])} Z"
        )
    body = [shadow(w, h, 54)]
    body += joined(pen, [stem] + fronds)
    body.append(pen.fill(stem, p["wood"]))
    body.append(pen.line(" ".join(f"M{num(cx - 10 + (h - y) * 0.1)} {y} l16 -3" for y in range(120, h - FOOT, 22)), shade(p["wood"], 0.3), 3))
    body += [pen.fill(d, p["leaf"]) for d in fronds]
    body += [pen.line(f"M{num(top[0])} {num(top[1])} L{num((top[0] * 3 + float(d.split()[-3])) / 4)} {num((top[1] * 3 + float(d.split()[-2])) / 4)}", shade(p["leaf"], 0.3), 3) for d in fronds]
    body += [pen.solid(circle_d(top[0] + dx, top[1] + dy, 9), "#8A5A3A") for dx, dy in ((-8, 10), (6, 12), (-1, 18))]
    return Prop(w, h, body)


def spire(pen, p):
    """A tall weathered stone pillar of a stone forest."""
    w, h = 144, 288
    cx = w / 2
    stone = p["rock"]
    outline = (
        f"M{num(cx - 52)} {h - FOOT} C{num(cx - 48)} 210 {num(cx - 40)} 160 {num(cx - 34)} 110 "
        f"C{num(cx - 30)} 70 {num(cx - 26)} 40 {num(cx - 6)} 24 L{num(cx + 14)} 34 C{num(cx + 28)} 60 {num(cx + 36)} 120 "
        f"{num(cx + 40)} 160 C{num(cx + 46)} 210 {num(cx + 50)} 240 {num(cx + 54)} {h - FOOT} Z"
    )
    face = f"M{num(cx + 6)} {h - FOOT} C{num(cx + 8)} 200 {num(cx + 10)} 120 {num(cx + 4)} 40 L{num(cx + 14)} 34 C{num(cx + 28)} 60 {num(cx + 36)} 120 {num(cx + 40)} 160 C{num(cx + 46)} 210 {num(cx + 50)} 240 {num(cx + 54)} {h - FOOT} Z"
    body = [shadow(w, h, 62), pen.line(outline, OUTLINE, pen.width * 2), pen.fill(outline, stone), pen.fill(face, shade(stone, 0.22))]
    body.append(pen.line(f"M{num(cx - 40)} 200 Q{num(cx)} 190 {num(cx + 46)} 204 M{num(cx - 34)} 130 Q{num(cx)} 122 {num(cx + 36)} 134 M{num(cx - 26)} 70 Q{num(cx)} 64 {num(cx + 28)} 74", shade(stone, 0.28), 3))
    body.append(pen.line(f"M{num(cx - 22)} 60 C{num(cx - 28)} 110 {num(cx - 34)} 160 {num(cx - 38)} 220", light(stone, 0.4), 4))
    body += pen.solid(f"M{num(cx - 12)} 30 Q{num(cx + 2)} 14 {num(cx + 16)} 34 Q{num(cx + 4)} 40 {num(cx - 12)} 30 Z", p["leaf"])
    body.append(pen.outline(outline))
    return Prop(w, h, body)


# ----------------------------------------------------------------- grounds and centre lines


def halves(g: Ground, left, right, opacity=0.07):
    """A faint cool tint on the left half and a warm one on the right."""
    c = g.width / 2
    g.fill(f"M0 0 H{num(c)} V{num(g.height)} H0 Z", left, opacity)
    g.fill(f"M{num(c)} 0 H{num(g.width)} V{num(g.height)} H{num(c)} Z", right, opacity)


def chalk_line(g: Ground, p):
    c = g.width / 2
    dashes = " ".join(f"M{num(c)} {num(y)} V{num(y + 0.7)}" for y in [i * 1.2 + 0.25 for i in range(int(g.height / 1.2) + 1)])
    g.stroke(dashes, p["chalk"], 0.16, 0.7)
    g.stroke(ellipse(c, g.height / 2, 2.6, 2.6), p["chalk"], 0.14, 0.55)
    g.fill(ellipse(c, g.height / 2, 0.22, 0.22), p["chalk"], 0.7)


def stream(g: Ground, p):
    c = g.width / 2
    points = wander(g.rng, (c, -1), (c, g.height + 1), 10, 0.5)
    g.fill(ribbon(points, 1.6), p["bank"])
    g.fill(ribbon(points, 1.1), p["water"])
    g.stroke(smooth_open([(x - 0.2, y) for x, y in points]), p["shine"], 0.08, 0.7)
    for x, y in points[2:-2:2]:
        g.fill(wobbly(g.rng, x + g.rng.uniform(-0.2, 0.2), y, 0.42, 0.3, 6, 0.12), p["rock"])


def crack_line(g: Ground, p):
    c = g.width / 2
    points = wander(g.rng, (c, -1), (c, g.height + 1), 16, 0.35)
    g.fill(ribbon(points, 0.7), p["glow"], 0.25)
    g.stroke(smooth_open(points), p["seam"], 0.16)


def tide_line(g: Ground, p):
    c = g.width / 2
    points = wander(g.rng, (c, 3.4), (c, g.height - 3.4), 8, 0.6)
    g.fill(ribbon(points, 1.4), p["wet"], 0.8)
    g.stroke(smooth_open([(x - 0.55, y) for x, y in points]), p["foam"], 0.1, 0.8)
    g.stroke(smooth_open([(x + 0.55, y) for x, y in points]), p["foam"], 0.1, 0.8)
    for x, y in points[1:-1]:
        g.fill(wobbly(g.rng, x, y, 0.22, 0.14, 5, 0.2), p["shell"])


def carved_line(g: Ground, p):
    c = g.width / 2
    g.fill(f"M{num(c - 0.45)} 0 H{num(c + 0.45)} V{num(g.height)} H{num(c - 0.45)} Z", p["dark"])
    g.fill(f"M{num(c - 0.3)} 0 H{num(c + 0.3)} V{num(g.height)} H{num(c - 0.3)} Z", p["inlay"])
    for y in range(1, int(g.height), 3):
        g.fill(f"M{num(c)} {y - 0.5} L{num(c + 0.55)} {y} L{num(c)} {y + 0.5} L{num(c - 0.55)} {y} Z", p["inlay_light"])


def island(g: Ground, p):
    """Sand in the middle, shallows and sea at the top and bottom edges."""
    g.fill(f"M0 0 H{num(g.width)} V{num(g.height)} H0 Z", p["sea"])
    for edge in (0, g.height):
        sign = 1 if edge == 0 else -1
        points = [(x, edge + sign * (2.1 + 0.5 * math.sin(x * 0.6 + edge))) for x in [i * 1.0 - 1 for i in range(int(g.width) + 3)]]
        shallow = [(x, y + sign * 0.9) for x, y in points]
        g.fill(smooth_open([(-1, edge)] + shallow + [(g.width + 1, edge)]) + " Z", p["sea"])
    g.fill(f"M-1 2.6 H{num(g.width + 1)} V{num(g.height - 2.6)} H-1 Z", p["shallow"])
    top = [(x, 3.2 + 0.45 * math.sin(x * 0.55)) for x in [i * 1.0 - 1 for i in range(int(g.width) + 3)]]
    bottom = [(x, g.height - 3.2 - 0.45 * math.sin(x * 0.5 + 1)) for x in [i * 1.0 - 1 for i in range(int(g.width) + 3)]]
    sand = smooth_open(top + bottom[::-1] + [top[0]]) + " Z"
    g.fill(sand, p["wet"])
    g.fill(smooth_open([(x, y + 0.35) for x, y in top] + [(x, y - 0.35) for x, y in bottom[::-1]] + [(top[0][0], top[0][1] + 0.35)]) + " Z", p["base"])
    inside = lambda x, y: not (4 < y < g.height - 4)  # noqa: E731
    patches(g, p["dark"], 10, 3.0, opacity=0.5, avoid=inside)
    patches(g, p["light"], 10, 3.0, opacity=0.5, avoid=inside)
    speckles(g, p["marks"], 300, 0.05, avoid=inside)
    pebbles(g, p["shell"], p["dark"], 30, 0.12, avoid=inside)
    for y in (1.2, g.height - 1.2):
        g.stroke(" ".join(f"M{num(x)} {num(y)} q0.4 -0.25 0.8 0" for x in [i * 3.1 + 0.5 for i in range(14)]), p["foam"], 0.08, 0.6)
    grass(g, p["grass"], 60, 0.3, avoid=inside)


def plaza(g: Ground, p):
    grounds.base(g, p)
    flagstones(g, p["tile"], p["dark"], 1.5, vary=0.12)
    patches(g, p["moss"], 12, 1.6, opacity=0.45)
    patches(g, p["base"], 10, 2.2, opacity=0.35)
    pebbles(g, p["stone"], p["dark"], 60, 0.14)


def giant_ruins(g: Ground, p):
    grounds.base(g, p)
    grass(g, p["grass"], 380)
    c = g.width / 2
    tiles(g, p["tile"], p["dark"], [(c - 9, g.height / 2, 8), (c + 9, g.height / 2, 8), (c, 2, 6), (c, g.height - 2, 6)], 2.0, vary=0.12)
    grounds.overgrow(g, p, p["grass"])
    pebbles(g, p["stone"], p["dark"], 60, 0.16)


def with_meadow(g, p):
    grounds.base(g, p)
    grass(g, p["marks"], 480)
    grass(g, p["light"], 240)
    speckles(g, p["flower"], 70, 0.07)
    pebbles(g, p["stone"], p["dark"], 30)


def with_forest(g, p):
    grounds.base(g, p)
    from texture import leaves

    patches(g, p["moss"], 10, 2.4, opacity=0.7)
    leaves(g, p["leaves"], 700, 0.2)
    grass(g, p["marks"], 160, 0.3)


# ----------------------------------------------------------------- the five maps


def O(name, tag, draw, footprint, what, **options):
    return Obstacle(name, tag, lambda pen, p: draw(pen, p, **options), footprint, what)


MAPS = [
    VersusMap(
        key="新地图", english="Green Arena", recipe=with_meadow, centre=chalk_line,
        palette=dict(base="#86A862", dark="#749752", light="#95B570", marks="#6F9250", flower="#E6D88C", stone="#A9A89A",
                     chalk="#F2F0E0", leaf="#5FA544", wood="#9A6A44", rock="#A8A6A0", left="#5C8AD8", right="#D86A5C"),
        obstacles=[
            O("wall", "围墙", fence, (3.0, 0.4), "a wooden fence, across"),
            O("wall_v", "围墙", fence, (0.4, 3.0), "a wooden fence, along", vertical=True),
            O("tree", "Tree", props.round_tree, (0.8, 0.5), "a broad leafy tree"),
        ],
        layout=[("tree", -7, 9.5), ("tree", -14, 8.5), ("tree", -3, -9.5), ("tree", -12, -9.5), ("wall", -7.5, 6.8),
                ("wall", -7.5, -6.8), ("wall_v", -16.5, 0)],
    ),
    VersusMap(
        key="巨神遗迹", english="Giant's Ruins", recipe=giant_ruins, centre=crack_line,
        palette=dict(base="#98946E", dark="#84805E", light="#A8A47E", grass="#7E8A52", tile="#ADA58E", stone="#B0A88E",
                     seam="#5A5444", glow="#E8C46A", leaf="#6E9A4C", wood="#7A5A40", rock="#B9AE92", moss="#7E9A50",
                     left="#5C8AD8", right="#D86A5C"),
        obstacles=[
            O("wall", "围墙", masonry, (3.1, 0.7), "a broken masonry wall, across"),
            O("wall_v", "围墙", masonry, (0.7, 3.2), "a masonry wall, along", vertical=True),
            O("tree", "Tree", props.pillar, (0.9, 0.45), "a giant's broken pillar"),
        ],
        layout=[("tree", -5, 9.5), ("tree", -13, 9.5), ("tree", -9, -9.5), ("wall", -7, 6.5), ("wall", -7, -6.5),
                ("wall_v", -16, 4), ("wall_v", -16, -4), ("tree", 0, 10.5), ("tree", 0, -10)],
    ),
    VersusMap(
        key="密林", english="Deep Thicket", recipe=with_forest, centre=stream,
        palette=dict(base="#5E6B44", dark="#505C3A", light="#6C7A50", marks="#536338", moss="#66804A",
                     leaves=("#8A6A3A", "#7A5C34", "#6F7A3A"), bank="#4E5A3C", water="#5C8A8A", shine="#B8D8D0",
                     leaf="#4A8A4A", wood="#6A4A34", rock="#8A8C80", left="#5C8AD8", right="#D86A5C"),
        obstacles=[
            O("wall", "围墙", log, (3.0, 0.6), "a fallen log, across"),
            O("wall_v", "围墙", log, (0.6, 3.0), "a fallen log, along", vertical=True),
            O("tree", "Tree", props.pine, (0.7, 0.45), "a tall pine"),
            O("tree_round", "Tree", props.round_tree, (0.8, 0.5), "a broad leafy tree"),
        ],
        layout=[("tree", -3, 9.5), ("tree_round", -8, 10), ("tree", -13, 9), ("tree", -17, 5), ("tree", -5, -9.5),
                ("tree_round", -11, -10), ("tree", -17, -6), ("tree", -10.5, 11.5), ("tree", -15.5, 11), ("tree_round", -19, 9),
                ("tree", -1.5, -11.5), ("tree", -15, -11), ("tree_round", -19, -9.5), ("tree", -19, 1), ("tree", 0, 11.5),
                ("wall", -7.5, 6.5), ("wall_v", -15, -1.5)],
    ),
    VersusMap(
        key="海岛", english="Palm Isle", recipe=island, centre=tide_line,
        palette=dict(base="#E6D2A0", dark="#D4BE8A", light="#F0E0B4", marks="#C9B07C", wet="#CDB98A", sea="#4F9AC0",
                     shallow="#7FC4D4", foam="#F4FAF8", shell="#F2E6DA", grass="#8AAE5A",
                     leaf="#5FA544", wood="#9A7048", rock="#A89C8C", left="#5C8AD8", right="#D86A5C"),
        obstacles=[
            O("wall", "围墙", rock_ridge, (3.0, 0.8), "a ridge of sea rocks, across"),
            O("wall_v", "围墙", rock_ridge, (0.9, 3.0), "a ridge of sea rocks, along", vertical=True),
            O("tree", "Tree", palm, (0.6, 0.4), "a palm"),
        ],
        layout=[("tree", -6, 8.5), ("tree", -13, 8), ("tree", -9, -8.5), ("tree", -16, -7.5), ("wall", -7, 6),
                ("wall", -7, -6), ("wall_v", -16.5, 0)],
    ),
    VersusMap(
        key="石林", english="Stone Forest Square", recipe=plaza, centre=carved_line,
        palette=dict(base="#8C8A86", dark="#7A7874", light="#9A9894", tile="#A6A39C", stone="#B0ACA4", moss="#7E9264",
                     inlay="#6E6A74", inlay_light="#C8B27A", leaf="#6E9A52", wood="#6A5444", rock="#A29E98",
                     left="#5C8AD8", right="#D86A5C"),
        obstacles=[
            O("wall", "围墙", masonry, (3.1, 0.7), "a low stone wall, across"),
            O("wall_v", "围墙", masonry, (0.7, 3.2), "a low stone wall, along", vertical=True),
            O("tree", "Tree", spire, (1.1, 0.6), "a weathered stone spire"),
        ],
        layout=[("tree", -4, 9.5), ("tree", -10, 10), ("tree", -16, 8), ("tree", -7, -9.5), ("tree", -14, -9.5),
                ("wall", -7.5, 6.5), ("wall", -7.5, -6.5), ("wall_v", -16.5, 0), ("tree", 0, 8.5), ("tree", 0, -8.5)],
    ),
]


def folder(v):
    return f"maps/versus/{v.key}"


def mirrored(layout):
    """The whole layout: each left-half entry and its mirror; centre-line entries once."""
    out = []
    for name, x, y in layout:
        out.append((name, x, y))
        if x != 0:
            out.append((name, -x, y))
    return out


def ground_picture(v, seed):
    width, height = SIZE
    g = Ground(width, height, seed)
    defs = Defs()
    v.recipe(g, v.palette)
    halves(g, v.palette["left"], v.palette["right"])
    v.centre(g, v.palette)
    vignette(g, defs, 0.22)
    return Picture(
        f"{folder(v)}/ground",
        width * PIXELS_PER_UNIT,
        height * PIXELS_PER_UNIT,
        g.finish(),
        defs,
        extra=dict(view=(width, height), what=f"versus ground {v.key} ({v.english})"),
    )


def all_pictures():
    pictures = []
    for i, v in enumerate(MAPS):
        pictures.append(ground_picture(v, 100 + i))
        for o in v.obstacles:
            prop = o.draw(PEN, v.palette)
            pictures.append(Picture(f"{folder(v)}/{o.name}", prop.width, prop.height, prop.body, extra=dict(what=o.what)))
    return pictures


def doc_section(pictures):
    by_path = {picture.path: picture for picture in pictures}
    width, height = SIZE
    lines = ["## Versus maps", ""]
    lines += [
        f"Each versus ground is {width} × {height} world units ({width * PIXELS_PER_UNIT} × {height * PIXELS_PER_UNIT}"
        f" design pixels), centred on the origin: x from −{width / 2} to {width / 2}, y from −{height / 2} to"
        f" {height / 2}, under the 82 × 50 path grid of half-unit nodes. A line marks the middle (x = 0) and the"
        " halves carry a faint cool (left) and warm (right) tint. The template \"Prefabs/Map/map\" + key carries the"
        " ground, the walls and trees below with box colliders, tagged as given, and the map's behaviour.",
        "",
        "Obstacles keep clear of the places the fight uses: the heroes' halves (|x| 4 to 11 around y 0),"
        " the giants (±4, y within ±1.5), the soldiers (x ±4 and ±5, y ±4.6), the castles (±10, 0) and the"
        " trap field (±5 about the origin). The walls nearest the middle stand at |y| 6 to 6.8, so default"
        " deployment points should keep within |y| 5.5.",
        "",
        "| key | ground | centre line |",
        "|---|---|---|",
    ]
    for v in MAPS:
        lines.append(f"| {v.key} ({v.english}) | `{folder(v)}/ground` | {v.centre.__name__.replace('_', ' ')} |")
    lines += ["", "### Walls and trees", ""]
    lines += [
        "The footprint is the box collider in world units, centred on the foot point (the middle of the"
        f" ground shadow, {FOOT} px above the bottom edge).",
        "",
        "| picture | tag | size (px) | world size | pivot y | footprint (x × y) | what it shows |",
        "|---|---|---|---|---|---|---|",
    ]
    for v in MAPS:
        for o in v.obstacles:
            picture = by_path[f"{folder(v)}/{o.name}"]
            lines.append(
                f"| `{folder(v)}/{o.name}` | \"{o.tag}\" | {picture.width} × {picture.height} | "
                f"{picture.width / PIXELS_PER_UNIT:.2f} × {picture.height / PIXELS_PER_UNIT:.2f} | {FOOT / picture.height:.3f} | "
                f"{o.footprint[0]} × {o.footprint[1]} | {o.what} |"
            )
    lines += ["", "### Deployment veils", ""]
    lines += [
        "While the player places heroes, the opponent's half lies under a veil in the map's colours: a hatched tint with a",
        "row of stakes and a rope along the centre line, `maps/versus/<key>/deploy_block` over the right half and",
        "`deploy_block_left` over the left, each 20.5 × 25 units. The template's `MapFightManage` names them",
        "`布局障碍物_左` (shown while the player stands left, so it covers the right half) and `布局障碍物_右`; each carries",
        "a box collider of its whole size on the default layer, which stops dragging but not the walking grid, and both hide",
        "when the fight starts. `tools/art/maps/deploy_blocks.py` draws them.",
    ]
    lines += ["", "### Layout", ""]
    lines += ["Foot points in world units, as the template places them.", "", "| key | picture at (x, y) |", "|---|---|"]
    for v in MAPS:
        cells = ", ".join(f"{name} ({num(x)}, {num(y)})" for name, x, y in mirrored(v.layout))
        lines.append(f"| {v.key} | {cells} |")
    return lines

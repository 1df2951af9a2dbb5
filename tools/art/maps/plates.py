"""Map pictures and title plates of the campaign's maps.

The map picture "0UI/Map/地图N" is a framed little view of the map: its
ground colours and a few of its own props. The title plate "0UI/Map/Name/N"
is the map's Chinese name on a ribbon in the theme's style: white letters with
the dark outline, turned into path outlines from Noto Sans CJK Bold (the game's
loader draws no text).
"""

import importlib.util
import sys

from svg import OUTLINE, Defs, Pen, el, group, light, mix, num, poly, rrect, shade
from theme import Picture

import campaign
from catalogue import MAPS
from props import FOOT
from texture import Ground, cracks, dunes, grass, patches, pebbles, ribbon, speckles, tiles, wander, wobbly

FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
FONT_NAME = "Noto Sans CJK SC Bold"
PEN = Pen(4)

PICTURE_W, PICTURE_H = 480, 320
PLATE_W, PLATE_H = 480, 136
LETTER_SIZE = 64


# ----------------------------------------------------------------- letters


def font():
    if importlib.util.find_spec("fontTools") is None:
        # Debian's python3-fonttools, when another python runs the generator
        sys.path.append("/usr/lib/python3/dist-packages")
    from fontTools.ttLib import TTCollection

    for face in TTCollection(FONT).fonts:
        if face["name"].getDebugName(4) == FONT_NAME:
            return face
    raise SystemExit(f"{FONT_NAME} not found in {FONT}")


_FACE = None


def letters(text, size, centre_x, baseline):
    """Path data of a text's outlines, centred on centre_x, sitting on baseline."""
    global _FACE
    if _FACE is None:
        _FACE = font()
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen

    glyphs = _FACE.getGlyphSet()
    cmap = _FACE.getBestCmap()
    scale = size / _FACE["head"].unitsPerEm
    names = [cmap[ord(ch)] for ch in text]
    advance = sum(glyphs[name].width for name in names) * scale
    x = centre_x - advance / 2
    parts = []
    for name in names:
        pen = SVGPathPen(glyphs, ntos=lambda v: num(v))
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, x, baseline)))
        parts.append(pen.getCommands())
        x += glyphs[name].width * scale
    return " ".join(parts)


# ----------------------------------------------------------------- plates


def plate(m):
    w, h = PLATE_W, PLATE_H
    colour = m.banner
    dark = shade(colour, 0.3)
    deep = shade(colour, 0.5)
    left_tail = poly([(6, 50), (80, 50), (80, 118), (6, 118), (26, 84)])
    right_tail = poly([(w - 6, 50), (w - 80, 50), (w - 80, 118), (w - 6, 118), (w - 26, 84)])
    left_fold = poly([(56, 100), (80, 100), (80, 118)])
    right_fold = poly([(w - 56, 100), (w - 80, 100), (w - 80, 118)])
    band = rrect(52, 14, w - 104, 86, 12)
    text = letters(m.name, LETTER_SIZE, w / 2, 80)
    if len(m.name) * LETTER_SIZE > w - 104 - 48:
        raise SystemExit(f"map {m.id}: the name {m.name} is too long for its plate")
    body = [
        PEN.fill(rrect(56, 26, w - 112, 86, 14), OUTLINE, opacity="0.2"),
        PEN.solid(left_tail, dark),
        PEN.solid(right_tail, dark),
        PEN.solid(left_fold, deep),
        PEN.solid(right_fold, deep),
        PEN.fill(band, shade(colour, 0.22)),
        PEN.fill(rrect(52, 14, w - 104, 74, 12), colour),
        PEN.fill(rrect(68, 22, w - 136, 9, 4.5), light(colour, 0.45)),
        PEN.line(f"M62 94 H{w - 62}", shade(colour, 0.4), 2),
        PEN.outline(band),
        el("path", d=text, fill=OUTLINE, transform="translate(0 5)"),
        el("path", d=text, fill="none", stroke=OUTLINE, stroke_width="9", stroke_linejoin="round"),
        el("path", d=text, fill="#FFFFFF"),
    ]
    return Picture(f"0UI/Map/Name/{m.id}", w, h, body, extra=dict(what=f"title plate {m.name} ({m.english})"))


# ----------------------------------------------------------------- map pictures

# where the picture's props stand, in its own pixels: (scenery list, x, foot y, scale)
VIEW = [
    ("trees", 92, 150, 0.62),
    ("trees", 392, 138, 0.58),
    ("trees", 250, 120, 0.5),
    ("dead_trees", 170, 176, 0.5),
    ("rocks", 330, 214, 0.55),
    ("bushes", 120, 246, 0.62),
    ("bushes", 410, 262, 0.55),
    ("ground_stones", 230, 270, 0.7),
    ("ground_grass", 300, 286, 0.8),
    ("ground_grass", 60, 290, 0.75),
]


def pond(g, p, x, y, r, water, rim):
    g.fill(wobbly(g.rng, x, y, r, r * 0.6, 8, 0.15), rim)
    g.fill(wobbly(g.rng, x, y + 0.05, r * 0.85, r * 0.48, 8, 0.1), water)


def walk(g, colour, edge, width, y0, y1):
    points = wander(g.rng, (0, y0), (g.width, y1), 5, 0.3)
    g.fill(ribbon(points, width + 0.2), edge, 0.7)
    g.fill(ribbon(points, width), colour)


# what each biome shows of its own in the little view, in the view's units (32 px)
ACCENTS = {
    "meadow": lambda g, p: walk(g, p["path"], p["dark"], 0.9, 7.2, 5.6),
    "savanna": lambda g, p: cracks(g, p["dark"], 8, 1.0, 0.06, margin=1.2, opacity=0.7),
    "canyon": lambda g, p: [g.fill(ribbon(wander(g.rng, (0, y), (g.width, y + 0.6), 5, 0.2), 0.5), p["band"], 0.5) for y in (2.6, 5.2, 7.4)],
    "swamp": lambda g, p: [pond(g, p, x, y, r, p["water"], p["rim"]) for x, y, r in ((7.4, 6.2, 1.2), (1.8, 4.9, 0.9))],
    "desert": lambda g, p: dunes(g, p["dark"], 14, 3.0, 0.07, opacity=0.5),
    "snowfield": lambda g, p: [g.fill(wobbly(g.rng, x, y, 1.3, 0.5, 8, 0.2), p["ice"], 0.85) for x, y in ((3.0, 6.8), (11.0, 4.6))],
    "volcanic": lambda g, p: [
        g.fill(wobbly(g.rng, 7.4, 6.3, 1.5, 0.9, 8, 0.15), p["glow"], 0.3),
        pond(g, p, 7.4, 6.3, 1.1, p["lava"], p["dark"]),
        g.fill(wobbly(g.rng, 7.2, 6.2, 0.6, 0.25, 7, 0.15), p["lava_light"], 0.9),
        cracks(g, p["lava"], 6, 1.2, 0.05, margin=1.4, opacity=0.7),
    ],
    "ruins": lambda g, p: tiles(g, p["tile"], p["dark"], [(7, 6.5, 3.6)], 1.0, vary=0.12),
    "forest_floor": lambda g, p: speckles(g, "#8A6A3A", 60, 0.08, margin=0.3),
    "boneland": lambda g, p: cracks(g, p["dark"], 10, 1.0, 0.06, margin=1.2, opacity=0.8),
    "ice_cave": lambda g, p: [g.fill(wobbly(g.rng, x, y, 1.2, 0.5, 8, 0.2), p["ice"], 0.8) for x, y in ((2.6, 7.4), (12.0, 5.0))],
    "shrine": lambda g, p: [g.fill(wobbly(g.rng, 1.0 + i * 1.35, 8.0 - i * 0.12, 0.5, 0.3, 7, 0.1), p["stone"]) for i in range(10)],
    "mushroom_grove": lambda g, p: speckles(g, p["spore"], 50, 0.06, margin=0.3, opacity=0.8),
    "shadow_ruins": lambda g, p: tiles(g, p["tile"], p["dark"], [(7, 6.5, 3.6)], 1.0, vary=0.12),
}


def prop_at(picture, x, foot, scale):
    dx = x - picture.width * scale / 2
    dy = foot - (picture.height - FOOT) * scale
    return group(picture.body, transform=f"translate({num(dx)} {num(dy)}) scale({num(scale)})")


def map_picture(m):
    w, h = PICTURE_W, PICTURE_H
    p = m.palette
    inset = 14
    g = Ground((w - 2 * inset) / 32, (h - 2 * inset) / 32, seed=m.id)
    g.fill(f"M0 0 H{num(g.width)} V{num(g.height)} H0 Z", p["base"])
    patches(g, p["dark"], 6, 1.0, opacity=0.55, margin=1.5)
    patches(g, p["light"], 6, 0.9, opacity=0.55, margin=1.4)
    ACCENTS[m.recipe](g, p)
    grass(g, p.get("marks", p["dark"]), 60, 0.3, margin=0.4)
    speckles(g, p["light"], 40, 0.06, margin=0.2)
    pebbles(g, p.get("stone", p["rock"]), p["dark"], 8, 0.14, margin=0.4)
    ground = group(g.finish(), transform=f"translate({inset} {inset}) scale(32)")
    props = {picture.path: picture for picture in campaign.prop_pictures(m)}
    lists = campaign.scenery_of(m)
    placed = []
    used = {}
    for key, x, foot, scale in VIEW:
        scenery = lists[key][used.get(key, 0) % len(lists[key])]
        used[key] = used.get(key, 0) + 1
        placed.append(prop_at(props[campaign.prop_path(m, scenery)], x, foot, scale))
    defs = Defs()
    sky = defs.linear([(0, "#FFFFFF", 0.28), (0.35, "#FFFFFF", 0), (1, OUTLINE, 0.18)])
    frame = rrect(4, 4, w - 8, h - 8, 28)
    hole = rrect(inset, inset, w - 2 * inset, h - 2 * inset, 18)
    wood = mix("#4A3426", "#8A6040", 0.45)
    body = [
        PEN.fill(rrect(8, 12, w - 12, h - 12, 28), OUTLINE, opacity="0.25"),
        PEN.fill(frame, wood),
        ground,
        placed,
        el("path", d=hole, fill=sky),
        el("path", d=frame + " " + hole, fill=wood, fill_rule="evenodd"),
        PEN.line(hole, OUTLINE, 4),
        PEN.line(rrect(8, 8, w - 16, h - 16, 24), light(wood, 0.3), 2),
        PEN.outline(frame),
    ]
    return Picture(f"0UI/Map/{m.picture}", w, h, body, defs, extra=dict(what=f"map picture of {m.name} ({m.english})"))


def all_pictures():
    pictures = [plate(m) for m in MAPS]
    seen = set()
    for m in MAPS:
        if m.picture not in seen:
            seen.add(m.picture)
            pictures.append(map_picture(m))
    return pictures


def doc_section(pictures):
    lines = ["## Map pictures and title plates", ""]
    lines += [
        f"Map pictures are {PICTURE_W} × {PICTURE_H}: a wooden frame (14 px wide) round a view of the map's ground"
        f" and props. Title plates are {PLATE_W} × {PLATE_H}: the map's name in white outlined letters"
        f" ({LETTER_SIZE} px, drawn as paths) on a ribbon of the map's colour; the ribbon's band is 86 px high,"
        " from 14 px below the top. The names are the maps' own: the map table's nickname texts are"
        " placeholders (\"XX森林\", \"XX荒野\") that the title art stands in for.",
        "",
        "| map | title plate | name | map picture |",
        "|---|---|---|---|",
    ]
    for m in MAPS:
        lines.append(f"| {m.id} | `0UI/Map/Name/{m.id}` | {m.name} ({m.english}) | `0UI/Map/{m.picture}` |")
    return lines

"""The ground of every battlefield, one recipe per biome.

A recipe draws on a `Ground` in world units with a palette: `base` (the
colour most of the field has), `dark` and `light` (the slow patches) and
`marks` (grass, pebbles, cracks ...), plus what the biome needs of its own.
Pools, lava and other loud features keep to the outer ring of the field, so
that the middle where the units fight stays calm.
"""

import math

from svg import num

from texture import (
    Ground,
    cracks,
    dunes,
    ellipse,
    grass,
    leaves,
    patches,
    pebbles,
    ribbon,
    smooth_open,
    speckles,
    tiles,
    wander,
    wobbly,
)


def outer(g: Ground, keep=12.5):
    """True for points inside the calm middle (within `keep` of the centre)."""
    cx, cy = g.width / 2, g.height / 2
    return lambda x, y: math.hypot(x - cx, y - cy) < keep


def base(g: Ground, p):
    g.fill(f"M0 0 H{num(g.width)} V{num(g.height)} H0 Z", p["base"])
    patches(g, p["dark"], 14, 4.5, opacity=0.55)
    patches(g, p["light"], 12, 3.5, opacity=0.5)


def dirt_path(g: Ground, colour, edge, width=2.2, y_at=0.62):
    points = wander(g.rng, (-1, g.height * y_at), (g.width + 1, g.height * (1 - y_at) + 2), 9, 2.2)
    g.fill(ribbon(points, width + 0.5), edge, 0.7)
    g.fill(ribbon(points, width), colour)
    return points


def pools(g: Ground, water, rim, shine, count, size=2.2, keep=13.0):
    avoid = outer(g, keep)
    for _ in range(count):
        x, y = g.spot(1.0, avoid)
        r = g.rng.uniform(size * 0.7, size * 1.3)
        shape = wobbly(g.rng, x, y, r, r * 0.62, 8, 0.18)
        g.fill(shape, rim)
        g.fill(wobbly(g.rng, x, y + 0.08, r * 0.86, r * 0.5, 8, 0.12), water)
        g.stroke(f"M{num(x - r * 0.45)} {num(y - r * 0.18)} q{num(r * 0.25)} {num(-r * 0.08)} {num(r * 0.5)} 0", shine, 0.1, 0.7)


def overgrow(g: Ground, p, blades):
    """Earth and grass creeping back over a paved floor, so that it sinks into the ground."""
    patches(g, p["base"], 26, 1.8, opacity=0.75)
    grass(g, blades, 260, 0.3)


# ----------------------------------------------------------------- recipes


def meadow(g, p):
    base(g, p)
    dirt_path(g, p["path"], p["dark"])
    grass(g, p["marks"], 520)
    grass(g, p["light"], 260)
    speckles(g, p["flower"], 90, 0.07)
    speckles(g, p["flower2"], 70, 0.07)
    pebbles(g, p["stone"], p["dark"], 40)


def savanna(g, p):
    base(g, p)
    patches(g, p["path"], 7, 3.0, opacity=0.6)
    cracks(g, p["dark"], 40, 1.6, 0.07, opacity=0.7)
    grass(g, p["marks"], 420, 0.36)
    grass(g, p["light"], 160, 0.3)
    pebbles(g, p["stone"], p["dark"], 70)


def canyon(g, p):
    base(g, p)
    for i in range(6):
        y = g.rng.uniform(1, g.height - 1)
        points = wander(g.rng, (-1, y), (g.width + 1, y + g.rng.uniform(-3, 3)), 8, 1.0)
        g.fill(ribbon(points, g.rng.uniform(0.6, 1.4)), p["band"], 0.45)
    cracks(g, p["marks"], 70, 1.8, 0.08, opacity=0.75)
    pebbles(g, p["stone"], p["dark"], 120, 0.18)
    speckles(g, p["light"], 200, 0.06)


def swamp(g, p):
    base(g, p)
    patches(g, p["moss"], 16, 2.6, opacity=0.7)
    pools(g, p["water"], p["rim"], p["shine"], 8, 3.0)
    for _ in range(60):
        x, y = g.spot(0.5)
        r = g.rng.uniform(0.15, 0.3)
        g.mark(ellipse(x, y, r, r * 0.6), p["pad"])
    g.flush()
    grass(g, p["marks"], 380, 0.4)
    speckles(g, p["light"], 160, 0.08, opacity=0.8)


def desert(g, p):
    base(g, p)
    dunes(g, p["dark"], 90, 7.0, 0.1, opacity=0.55)
    dunes(g, p["light"], 70, 6.0, 0.08, opacity=0.7)
    pebbles(g, p["stone"], p["dark"], 45, 0.14)
    speckles(g, p["marks"], 260, 0.05)


def snowfield(g, p):
    base(g, p)
    avoid = outer(g, 13)
    for _ in range(6):
        x, y = g.spot(1.0, avoid)
        g.fill(wobbly(g.rng, x, y, 2.6, 1.3, 9, 0.2), p["ice"], 0.85)
        g.stroke(f"M{num(x - 1.2)} {num(y - 0.3)} l1.1 -0.25", p["light"], 0.09)
    dunes(g, p["dark"], 60, 5.0, 0.1, opacity=0.5)
    speckles(g, p["marks"], 240, 0.06)
    speckles(g, "#FFFFFF", 200, 0.05)
    pebbles(g, p["stone"], p["dark"], 30, 0.15)


def volcanic(g, p):
    base(g, p)
    avoid = outer(g, 14)
    for _ in range(5):
        x, y = g.spot(0.5, avoid)
        shape = wobbly(g.rng, x, y, 2.2, 1.4, 9, 0.22)
        g.fill(wobbly(g.rng, x, y, 2.7, 1.8, 9, 0.2), p["glow"], 0.35)
        g.fill(shape, p["lava"])
        g.fill(wobbly(g.rng, x - 0.3, y - 0.2, 1.2, 0.6, 7, 0.2), p["lava_light"], 0.8)
    cracks(g, p["glow"], 22, 2.4, 0.18, opacity=0.16)
    cracks(g, p["lava"], 22, 2.4, 0.06, opacity=0.7)
    cracks(g, p["marks"], 60, 1.4, 0.07)
    pebbles(g, p["stone"], p["dark"], 90, 0.17)
    speckles(g, p["light"], 150, 0.06, opacity=0.8)


def ruins(g, p):
    base(g, p)
    grass(g, p["grass"], 420)
    c = g.width / 2
    tiles(g, p["tile"], p["dark"], [(c - 4, c + 1, 11), (c + 9, c - 6, 6), (c - 13, c - 9, 5), (c + 12, c + 11, 5)], 2.0, vary=0.12)
    overgrow(g, p, p["grass"])
    cracks(g, p["dark"], 40, 1.2, 0.06, opacity=0.7)
    pebbles(g, p["stone"], p["dark"], 70, 0.16)


def forest_floor(g, p):
    base(g, p)
    patches(g, p["moss"], 14, 2.4, opacity=0.7)
    for _ in range(22):
        x, y = g.spot(0)
        points = wander(g.rng, (x, y), (x + g.rng.uniform(-4, 4), y + g.rng.uniform(-3, 3)), 5, 0.6)
        g.mark(smooth_open(points), p["root"], stroke_width=0.16, opacity=0.6)
    g.flush()
    leaves(g, p["leaves"], 900, 0.2)
    grass(g, p["marks"], 200, 0.3)
    speckles(g, p["light"], 120, 0.07)


def boneland(g, p):
    base(g, p)
    patches(g, p["ash"], 10, 3.5, opacity=0.6)
    cracks(g, p["dark"], 70, 1.8, 0.08, opacity=0.8)
    for _ in range(90):
        x, y = g.spot(0.4)
        a = g.rng.uniform(0, math.pi)
        s = g.rng.uniform(0.18, 0.34)
        dx, dy = math.cos(a) * s, math.sin(a) * s
        g.mark(f"M{num(x - dx)} {num(y - dy)} L{num(x + dx)} {num(y + dy)}", p["bone"], stroke_width=0.09)
    g.flush()
    grass(g, p["marks"], 200, 0.3)
    pebbles(g, p["stone"], p["dark"], 80, 0.15)


def ice_cave(g, p):
    base(g, p)
    avoid = outer(g, 12)
    for _ in range(18):
        x, y = g.spot(0, avoid)
        g.fill(wobbly(g.rng, x, y, g.rng.uniform(1.5, 3.2), g.rng.uniform(0.8, 1.6), 8, 0.25), p["ice"], 0.7)
    patches(g, p["ice"], 8, 2.0, opacity=0.35)
    cracks(g, p["marks"], 70, 1.6, 0.07, opacity=0.8)
    speckles(g, p["glint"], 160, 0.06)
    pebbles(g, p["stone"], p["dark"], 70, 0.16)


def shrine(g, p):
    base(g, p)
    grass(g, p["marks"], 360)
    speckles(g, p["gravel"], 400, 0.05, opacity=0.6)
    # a curving walk of stepping stones through the raked gravel
    points = wander(g.rng, (-1, g.height * 0.72), (g.width + 1, g.height * 0.62), 10, 1.6)
    g.fill(ribbon(points, 3.2), p["gravel"], 0.45)
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        for t in (0.0, 0.5):
            x, y = ax + (bx - ax) * t, ay + (by - ay) * t
            x, y = x + g.rng.uniform(-0.2, 0.2), y + g.rng.uniform(-0.25, 0.25)
            g.mark(wobbly(g.rng, x, y + 0.1, 0.95, 0.62, 7, 0.12), p["dark"])
            g.mark(wobbly(g.rng, x, y, 0.88, 0.55, 7, 0.1), p["stone"])
    g.flush()
    leaves(g, p["petals"], 420, 0.14)
    pebbles(g, p["stone"], p["dark"], 40, 0.14)


def mushroom_grove(g, p):
    base(g, p)
    patches(g, p["moss"], 18, 2.4, opacity=0.6)
    for _ in range(30):
        x, y = g.spot(0)
        points = wander(g.rng, (x, y), (x + g.rng.uniform(-3, 3), y + g.rng.uniform(-3, 3)), 5, 0.8)
        g.mark(smooth_open(points), p["thread"], stroke_width=0.06, opacity=0.55)
    g.flush()
    grass(g, p["marks"], 300, 0.32)
    speckles(g, p["spore"], 220, 0.07, opacity=0.75)
    speckles(g, p["light"], 120, 0.09, opacity=0.6)


def shadow_ruins(g, p):
    base(g, p)
    c = g.width / 2
    tiles(g, p["tile"], p["dark"], [(c, c, 14), (c - 14, c + 13, 6), (c + 13, c - 13, 6)], 2.2, missing=0.2, vary=0.12)
    overgrow(g, p, p["marks"])
    cracks(g, p["glow"], 14, 2.0, 0.22, opacity=0.2)
    cracks(g, p["rune"], 14, 2.0, 0.06, opacity=0.6)
    cracks(g, p["marks"], 50, 1.2, 0.06)
    speckles(g, p["rune"], 70, 0.07, opacity=0.7)
    pebbles(g, p["stone"], p["dark"], 80, 0.16)


RECIPES = {
    "meadow": meadow,
    "savanna": savanna,
    "canyon": canyon,
    "swamp": swamp,
    "desert": desert,
    "snowfield": snowfield,
    "volcanic": volcanic,
    "ruins": ruins,
    "forest_floor": forest_floor,
    "boneland": boneland,
    "ice_cave": ice_cave,
    "shrine": shrine,
    "mushroom_grove": mushroom_grove,
    "shadow_ruins": shadow_ruins,
}


def draw(recipe, palette, width, height, seed):
    """The body of one ground picture in world units.

    No vignette here: the campaign camera pans over the ground, and darkened
    edges would follow nothing on screen (and cost a third of the raster time).
    """
    g = Ground(width, height, seed)
    RECIPES[recipe](g, palette)
    return g, None

"""Ground textures: large quiet pictures drawn in world units.

A ground is a base colour, a few layers of large soft patches, and scattered
marks (grass blades, pebbles, cracks, leaves, tiles ...) in colours close to the
base, so that the units on top stay the loudest thing on screen. Marks of one
colour are joined into one path, which keeps the files small and quick to
rasterise. Coordinates are world units with the origin at the picture's top
left; the caller's viewBox maps them to design pixels.
"""

import math
import random

from svg import OUTLINE, el, mix, num

# ----------------------------------------------------------------- shapes


def wobbly(rng, cx, cy, rx, ry, points=9, wobble=0.28):
    """A soft irregular closed blob, as one path of quadratic curves."""
    corners = []
    turn = rng.uniform(0, math.tau)
    for i in range(points):
        angle = turn + i * math.tau / points
        k = 1 + rng.uniform(-wobble, wobble)
        corners.append((cx + math.cos(angle) * rx * k, cy + math.sin(angle) * ry * k))
    return smooth_closed(corners)


def smooth_closed(corners):
    mids = [((ax + bx) / 2, (ay + by) / 2) for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1])]
    d = f"M{num(mids[-1][0])} {num(mids[-1][1])}"
    for (cx, cy), (mx, my) in zip(corners, mids):
        d += f" Q{num(cx)} {num(cy)} {num(mx)} {num(my)}"
    return d + " Z"


def smooth_open(points):
    d = f"M{num(points[0][0])} {num(points[0][1])}"
    for (ax, ay), (bx, by) in zip(points[1:], points[2:]):
        d += f" Q{num(ax)} {num(ay)} {num((ax + bx) / 2)} {num((ay + by) / 2)}"
    d += f" L{num(points[-1][0])} {num(points[-1][1])}"
    return d


def wander(rng, start, end, steps, sway):
    """A path that wanders from start to end, sideways by up to `sway`."""
    (x0, y0), (x1, y1) = start, end
    length = math.hypot(x1 - x0, y1 - y0)
    nx, ny = -(y1 - y0) / length, (x1 - x0) / length
    points = []
    offset = 0.0
    for i in range(steps + 1):
        t = i / steps
        if 0 < i < steps:
            offset = max(-sway, min(sway, offset + rng.uniform(-sway, sway) * 0.6))
        else:
            offset = 0.0
        points.append((x0 + (x1 - x0) * t + nx * offset, y0 + (y1 - y0) * t + ny * offset))
    return points


def ribbon(points, width):
    """A closed band of the given width along a polyline, smoothed."""
    left, right = [], []
    for i, (x, y) in enumerate(points):
        ax, ay = points[max(i - 1, 0)]
        bx, by = points[min(i + 1, len(points) - 1)]
        length = math.hypot(bx - ax, by - ay) or 1
        nx, ny = -(by - ay) / length, (bx - ax) / length
        left.append((x + nx * width / 2, y + ny * width / 2))
        right.append((x - nx * width / 2, y - ny * width / 2))
    outline = left + right[::-1]
    return smooth_open(outline + [outline[0]]) + " Z"


# ----------------------------------------------------------------- the picture


class Ground:
    """Collects the layers of one ground; `marks` joins paths by colour."""

    def __init__(self, width, height, seed):
        self.width = width
        self.height = height
        self.rng = random.Random(seed)
        self.body = []
        self._marks = {}

    def fill(self, d, colour, opacity=None):
        self.flush()
        self.body.append(el("path", d=d, fill=colour, opacity=None if opacity is None else num(opacity)))

    def stroke(self, d, colour, width, opacity=None):
        self.flush()
        self.body.append(
            el(
                "path",
                d=d,
                fill="none",
                stroke=colour,
                stroke_width=num(width),
                stroke_linecap="round",
                stroke_linejoin="round",
                opacity=None if opacity is None else num(opacity),
            )
        )

    def mark(self, d, colour, stroke_width=None, opacity=None):
        key = (colour, stroke_width, opacity)
        self._marks.setdefault(key, []).append(d)

    def flush(self):
        for (colour, width, opacity), parts in self._marks.items():
            d = " ".join(parts)
            if width is None:
                self.body.append(el("path", d=d, fill=colour, opacity=None if opacity is None else num(opacity)))
            else:
                self.body.append(
                    el(
                        "path",
                        d=d,
                        fill="none",
                        stroke=colour,
                        stroke_width=num(width),
                        stroke_linecap="round",
                        stroke_linejoin="round",
                        opacity=None if opacity is None else num(opacity),
                    )
                )
        self._marks = {}

    def spot(self, margin=0.0, avoid=None):
        """A random point of the ground, away from the margin and from `avoid(x, y)`."""
        for _ in range(40):
            x = self.rng.uniform(margin, self.width - margin)
            y = self.rng.uniform(margin, self.height - margin)
            if avoid is None or not avoid(x, y):
                return x, y
        return x, y

    def finish(self):
        self.flush()
        return self.body


# ----------------------------------------------------------------- layers


def patches(g: Ground, colour, count, size, opacity=1.0, margin=-2.0, avoid=None):
    """Large soft blobs of a colour near the base: the ground's slow variation.

    Each blob is three nested shapes at a third of the opacity, so that its
    edge fades instead of ending in a line.
    """
    for _ in range(count):
        x, y = g.spot(margin, avoid)
        r = g.rng.uniform(size * 0.6, size * 1.4)
        squash = g.rng.uniform(0.55, 0.9)
        for k in (1.0, 0.8, 0.6):
            g.mark(wobbly(g.rng, x, y, r * k, r * k * squash, 10, 0.2), colour, opacity=opacity / 3)
    g.flush()


def grass(g: Ground, colour, count, size=0.32, margin=0.3, avoid=None):
    """Small tufts of two or three blades."""
    for _ in range(count):
        x, y = g.spot(margin, avoid)
        s = size * g.rng.uniform(0.7, 1.3)
        blades = []
        for lean in (-0.55, 0.0, 0.5)[: g.rng.choice((2, 3, 3))]:
            tip_x = x + lean * s + g.rng.uniform(-0.05, 0.05)
            blades.append(f"M{num(x + lean * s * 0.3)} {num(y)} L{num(tip_x)} {num(y - s)}")
        g.mark(" ".join(blades), colour, stroke_width=0.07)
    g.flush()


def speckles(g: Ground, colour, count, size=0.08, margin=0.1, avoid=None, opacity=None):
    for _ in range(count):
        x, y = g.spot(margin, avoid)
        r = size * g.rng.uniform(0.6, 1.4)
        g.mark(ellipse(x, y, r, r * 0.8), colour, opacity=opacity)
    g.flush()


def pebbles(g: Ground, colour, under, count, size=0.16, margin=0.3, avoid=None):
    """Small flat stones with a darker underside."""
    for _ in range(count):
        x, y = g.spot(margin, avoid)
        r = size * g.rng.uniform(0.6, 1.5)
        g.mark(ellipse(x, y + r * 0.22, r, r * 0.62), under)
        g.mark(ellipse(x, y, r, r * 0.6), colour)
    g.flush()


def leaves(g: Ground, colours, count, size=0.22, margin=0.2, avoid=None):
    """Fallen leaves: small pointed ovals at random turns."""
    for _ in range(count):
        x, y = g.spot(margin, avoid)
        s = size * g.rng.uniform(0.7, 1.3)
        a = g.rng.uniform(0, math.tau)
        dx, dy = math.cos(a) * s, math.sin(a) * s
        px, py = -dy * 0.45, dx * 0.45
        d = (
            f"M{num(x - dx)} {num(y - dy)} Q{num(x + px)} {num(y + py)} {num(x + dx)} {num(y + dy)} "
            f"Q{num(x - px)} {num(y - py)} {num(x - dx)} {num(y - dy)} Z"
        )
        g.mark(d, g.rng.choice(colours))
    g.flush()


def cracks(g: Ground, colour, count, length=1.4, width=0.06, margin=0.5, avoid=None, opacity=None):
    """Thin branching cracks in hard ground."""
    for _ in range(count):
        x, y = g.spot(margin, avoid)
        a = g.rng.uniform(0, math.tau)
        points = [(x, y)]
        for _ in range(4):
            a += g.rng.uniform(-0.8, 0.8)
            step = length / 4 * g.rng.uniform(0.6, 1.3)
            x, y = x + math.cos(a) * step, y + math.sin(a) * step
            points.append((x, y))
        d = "M" + " L".join(f"{num(px)} {num(py)}" for px, py in points)
        bx, by = points[2]
        b = a + g.rng.choice((-1, 1)) * 1.1
        d += f" M{num(bx)} {num(by)} L{num(bx + math.cos(b) * length * 0.3)} {num(by + math.sin(b) * length * 0.3)}"
        g.mark(d, colour, stroke_width=width, opacity=opacity)
    g.flush()


def dunes(g: Ground, colour, count, length=6.0, width=0.09, opacity=None):
    """Long gentle ripples of wind-blown sand."""
    for _ in range(count):
        x, y = g.spot(-1.0)
        points = [(x + i * length / 6, y + math.sin(i * 0.9 + x) * 0.35) for i in range(7)]
        g.mark(smooth_open(points), colour, stroke_width=width, opacity=opacity)
    g.flush()


def tiles(g: Ground, colour, seam, centres, size, gap=0.08, missing=0.12, jitter=0.06, vary=0.0):
    """Worn square slabs with seams: paved floors around `centres` (x, y, radius),
    thinning out towards their ragged edges, with some slabs gone."""
    cols = int(g.width / size) + 1
    rows = int(g.height / size) + 1
    for r in range(rows):
        for c in range(cols):
            x = c * size + g.rng.uniform(-jitter, jitter)
            y = r * size + g.rng.uniform(-jitter, jitter)
            keep = max(1 - math.hypot(x + size / 2 - cx, y + size / 2 - cy) / radius for cx, cy, radius in centres)
            if g.rng.random() < missing or g.rng.random() > keep * 2.2:
                continue
            face = mix(colour, g.rng.choice((seam, "#FFFFFF")), g.rng.uniform(0, vary)) if vary else colour
            if keep < 0.3:
                # a broken slab at the ragged edge of the floor: a chipped piece of it
                part = size * g.rng.uniform(0.45, 0.75)
                x += g.rng.uniform(0, size - part)
                y += g.rng.uniform(0, size - part)
                corners = [(x + gap, y + gap), (x + part - gap, y + gap + g.rng.uniform(0, 0.2)),
                           (x + part - gap - g.rng.uniform(0, 0.3), y + part - gap), (x + gap, y + part - gap)]
                g.mark(poly_d([(cx, cy + 0.1) for cx, cy in corners]), seam)
                g.mark(poly_d(corners), face)
                continue
            g.mark(rounded(x + gap, y + gap + 0.1, size - 2 * gap, size - 2 * gap, 0.12), seam)
            g.mark(rounded(x + gap, y + gap, size - 2 * gap, size - 2 * gap, 0.12), face)
            if g.rng.random() < 0.35:
                cx, cy = x + size * g.rng.uniform(0.3, 0.7), y + size * g.rng.uniform(0.3, 0.7)
                g.mark(f"M{num(cx - size * 0.2)} {num(cy)} L{num(cx + size * 0.15)} {num(cy + size * 0.1)}", seam, stroke_width=0.04)
    g.flush()


def flagstones(g: Ground, colour, seam, size, vary=0.2, missing=0.04, gap=0.07):
    """A paved square of long and short flagstones in offset rows."""
    y = -0.3
    while y < g.height:
        x = -g.rng.uniform(0, size)
        while x < g.width:
            length = size * g.rng.choice((1.0, 1.0, 1.5, 2.0))
            if g.rng.random() >= missing:
                face = mix(colour, g.rng.choice((seam, "#FFFFFF")), g.rng.uniform(0, vary))
                g.mark(rounded(x + gap, y + gap + 0.09, length - 2 * gap, size - 2 * gap, 0.1), seam)
                g.mark(rounded(x + gap, y + gap, length - 2 * gap, size - 2 * gap, 0.1), face)
                if g.rng.random() < 0.2:
                    cx = x + length * g.rng.uniform(0.3, 0.7)
                    g.mark(f"M{num(cx)} {num(y + gap)} l{num(g.rng.uniform(-0.2, 0.2))} {num(size * 0.45)} l0.2 {num(size * 0.3)}", seam, stroke_width=0.04)
            x += length
        y += size
    g.flush()


def vignette(g: Ground, defs, strength=0.28):
    """Darker edges that keep the eye on the middle of the field."""
    paint = defs.radial([(0, OUTLINE, 0), (0.62, OUTLINE, 0), (1, OUTLINE, strength)], r=0.72)
    g.flush()
    g.body.append(el("rect", x="0", y="0", width=num(g.width), height=num(g.height), fill=paint))


# ----------------------------------------------------------------- helpers


def ellipse(cx, cy, rx, ry):
    return (
        f"M{num(cx - rx)} {num(cy)} A{num(rx)} {num(ry)} 0 1 0 {num(cx + rx)} {num(cy)} "
        f"A{num(rx)} {num(ry)} 0 1 0 {num(cx - rx)} {num(cy)} Z"
    )


def rounded(x, y, w, h, r):
    return (
        f"M{num(x + r)} {num(y)} H{num(x + w - r)} Q{num(x + w)} {num(y)} {num(x + w)} {num(y + r)} "
        f"V{num(y + h - r)} Q{num(x + w)} {num(y + h)} {num(x + w - r)} {num(y + h)} "
        f"H{num(x + r)} Q{num(x)} {num(y + h)} {num(x)} {num(y + h - r)} V{num(y + r)} Q{num(x)} {num(y)} {num(x + r)} {num(y)} Z"
    )


def poly_d(points):
    return "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points) + " Z"


def near(colour, other, t):
    return mix(colour, other, t)

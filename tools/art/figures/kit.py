"""The drawing tools that all figures share: the pen, eyes, mouths and simple shapes.

Every piece is drawn with its bone at (0, 0) and y pointing down; see rigs.py.
Figures face right.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from svg import OUTLINE, WHITE, Pen, circle_d, ellipse_d, light, mix, num, poly, rrect, shade  # noqa: E402

# The outline of a figure: about 1.6 px at 60 px tall, as heavy as the icons' at their size.
PEN = Pen(3.2)
THIN = 2.0
EYE_DARK = "#2A1E2E"

__all__ = [
    "PEN", "THIN", "OUTLINE", "WHITE", "light", "shade", "mix", "num", "poly", "rrect",
    "circle_d", "ellipse_d", "blob", "solid", "flat", "line", "eyes", "mouth", "spikes",
    "arc_points", "smooth", "brow", "cheek", "stripe",
]


def blob(d, base, anchor=(0, 0), scale=0.84, highlight=None):
    return PEN.blob(d, base, anchor, scale, highlight)


def solid(d, colour):
    return PEN.solid(d, colour)


def flat(d, colour, **attrs):
    return PEN.fill(d, colour, **attrs)


def line(d, colour=OUTLINE, width=None):
    return PEN.line(d, colour, width if width is not None else PEN.width)


def smooth(points, closed=True):
    """A closed curve through the points (Catmull-Rom turned into cubic Béziers)."""
    n = len(points)
    d = f"M{num(points[0][0])} {num(points[0][1])} "
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f"C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} {num(p2[0])} {num(p2[1])} "
    return d + ("Z" if closed else "")


def arc_points(cx, cy, rx, ry, start, end, count):
    out = []
    for i in range(count):
        a = math.radians(start + (end - start) * i / (count - 1))
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def spikes(cx, cy, r_in, r_out, start, end, count):
    """A saw edge along an arc: for quills, manes, crowns of leaves."""
    points = []
    for i in range(count * 2 + 1):
        a = math.radians(start + (end - start) * i / (count * 2))
        r = r_out if i % 2 == 1 else r_in
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def eyes(x, y, gap=11, size=4.4, style="round", colour=EYE_DARK, glow="#FFE066"):
    """Two eyes looking right; the far one slightly smaller."""
    out = []
    for i, (ex, scale) in enumerate(((x, 0.86), (x + gap, 1.0))):
        rx = size * 0.8 * scale
        ry = size * scale
        if style == "glow":
            out += [flat(ellipse_d(ex, y, rx * 1.1, ry), glow), line(ellipse_d(ex, y, rx * 1.1, ry), width=THIN)]
            continue
        if style == "slit":
            out += [flat(ellipse_d(ex, y, rx * 1.1, ry * 0.9), glow), line(ellipse_d(ex, y, rx * 1.1, ry * 0.9), width=THIN)]
            out.append(flat(ellipse_d(ex + 0.6, y, rx * 0.3, ry * 0.8), EYE_DARK))
            continue
        if style == "dot":
            out.append(flat(ellipse_d(ex + 0.5, y, rx * 0.62, ry * 0.72), colour))
            out.append(flat(circle_d(ex + 1.2, y - ry * 0.3, size * 0.22), WHITE))
            continue
        out.append(flat(ellipse_d(ex, y, rx, ry), WHITE))
        out.append(line(ellipse_d(ex, y, rx, ry), width=THIN))
        out.append(flat(ellipse_d(ex + rx * 0.35, y + 0.4, rx * 0.58, ry * 0.62), colour))
        out.append(flat(circle_d(ex + rx * 0.55, y - ry * 0.25, size * 0.2), WHITE))
    return out


def brow(x, y, gap=11, angry=True):
    tilt = 2.2 if angry else -1.5
    return [
        line(f"M{num(x - 3.5)} {num(y - tilt)} L{num(x + 3)} {num(y + tilt * 0.4)}", width=2.6),
        line(f"M{num(x + gap - 3.5)} {num(y + tilt * 0.4)} L{num(x + gap + 3.5)} {num(y - tilt)}", width=2.6),
    ]


def mouth(x, y, style="smile", width=7):
    if style == "smile":
        return line(f"M{num(x - width / 2)} {num(y)} Q{num(x)} {num(y + width * 0.5)} {num(x + width / 2)} {num(y - 0.5)}", width=2.4)
    if style == "grin":
        d = f"M{num(x - width / 2)} {num(y)} Q{num(x)} {num(y + width * 0.8)} {num(x + width / 2)} {num(y - 0.5)} Z"
        return [flat(d, "#8A2E3B"), line(d, width=2.2)]
    if style == "fang":
        d = f"M{num(x - width / 2)} {num(y)} Q{num(x)} {num(y + width * 0.7)} {num(x + width / 2)} {num(y - 0.5)} Z"
        tooth = poly([(x + width * 0.1, y + 0.6), (x + width * 0.3, y + 0.3), (x + width * 0.22, y + 3)])
        return [flat(d, "#8A2E3B"), flat(tooth, WHITE), line(d, width=2.2)]
    if style == "flat":
        return line(f"M{num(x - width / 2)} {num(y)} L{num(x + width / 2)} {num(y - 0.6)}", width=2.4)
    if style == "frown":
        return line(f"M{num(x - width / 2)} {num(y + 1.5)} Q{num(x)} {num(y - 2)} {num(x + width / 2)} {num(y + 1)}", width=2.4)
    return []


def cheek(x, y, colour="#F29A8E", r=3.2):
    return flat(ellipse_d(x, y, r * 1.2, r * 0.8), colour, opacity="0.7")


def stripe(d, colour, width):
    return PEN.line(d, colour, width)

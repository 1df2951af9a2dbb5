"""Small SVG writer for the game's pictures.

Everything the game's SVG loader can draw and nothing else: paths, basic
shapes, linear and radial gradients, strokes, opacity and transforms. No text,
filters, clip paths, masks or <use>.

The house style lives here too: one dark outline of even weight, a base colour
with one shade and one highlight, and a soft ground shadow.
"""

import os

OUTLINE = "#2A1E2E"
WHITE = "#FFFFFF"


def _hex(colour):
    colour = colour.lstrip("#")
    return [int(colour[i : i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ca, cb = _hex(a), _hex(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def shade(colour, t=0.3):
    """The one shade of a base colour: towards the outline colour."""
    return mix(colour, OUTLINE, t)


def light(colour, t=0.5):
    """The one highlight of a base colour."""
    return mix(colour, WHITE, t)


def num(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def _attrs(attrs):
    parts = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        parts.append(f'{name}="{value}"')
    return " ".join(parts)


def el(tag, **attrs):
    return f"<{tag} {_attrs(attrs)}/>"


def group(children, **attrs):
    inner = "\n".join(flatten(children))
    return f"<g {_attrs(attrs)}>\n{inner}\n</g>"


def flatten(items):
    out = []
    for item in items:
        if item is None:
            continue
        if isinstance(item, (list, tuple)):
            out.extend(flatten(item))
        else:
            out.append(item)
    return out


def about(x, y, scale, dx=0.0, dy=0.0):
    """A transform that scales around (x, y), then moves by (dx, dy)."""
    return (
        f"translate({num(x + dx)} {num(y + dy)}) scale({num(scale)}) "
        f"translate({num(-x)} {num(-y)})"
    )


def rotate(angle, x, y):
    return f"translate({num(x)} {num(y)}) rotate({num(angle)}) translate({num(-x)} {num(-y)})"


# ----------------------------------------------------------------- shapes


def rrect(x, y, w, h, r):
    """A rounded rectangle as a path, so that it can be scaled like any other."""
    r = min(r, w / 2, h / 2)
    k = r * 0.4477
    return (
        f"M{num(x + r)} {num(y)} H{num(x + w - r)} "
        f"C{num(x + w - k)} {num(y)} {num(x + w)} {num(y + k)} {num(x + w)} {num(y + r)} "
        f"V{num(y + h - r)} "
        f"C{num(x + w)} {num(y + h - k)} {num(x + w - k)} {num(y + h)} {num(x + w - r)} {num(y + h)} "
        f"H{num(x + r)} "
        f"C{num(x + k)} {num(y + h)} {num(x)} {num(y + h - k)} {num(x)} {num(y + h - r)} "
        f"V{num(y + r)} "
        f"C{num(x)} {num(y + k)} {num(x + k)} {num(y)} {num(x + r)} {num(y)} Z"
    )


def ellipse_d(cx, cy, rx, ry):
    """An ellipse as a path."""
    return (
        f"M{num(cx - rx)} {num(cy)} "
        f"A{num(rx)} {num(ry)} 0 1 0 {num(cx + rx)} {num(cy)} "
        f"A{num(rx)} {num(ry)} 0 1 0 {num(cx - rx)} {num(cy)} Z"
    )


def circle_d(cx, cy, r):
    return ellipse_d(cx, cy, r, r)


def poly(points, closed=True):
    text = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)
    return text + (" Z" if closed else "")


def star_points(cx, cy, outer, inner, count=5, turn=-90.0):
    import math

    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180.0 / count)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


# ------------------------------------------------------------ the pen


class Pen:
    """Draws in the house style with one outline width."""

    def __init__(self, width):
        self.width = width

    def fill(self, d, colour, **attrs):
        return el("path", d=d, fill=colour, **attrs)

    def line(self, d, colour=OUTLINE, width=None, **attrs):
        return el(
            "path",
            d=d,
            fill="none",
            stroke=colour,
            stroke_width=num(width if width is not None else self.width),
            stroke_linejoin="round",
            stroke_linecap="round",
            **attrs,
        )

    def outline(self, d, **attrs):
        return self.line(d, OUTLINE, **attrs)

    def solid(self, d, colour, **attrs):
        """A flat shape with the outline: for small parts with no shade."""
        return [self.fill(d, colour, **attrs), self.outline(d, **attrs)]

    def blob(self, d, base, anchor, scale=0.84, highlight=None, shade_colour=None):
        """A convex shape in base colour whose shade shows on the far side.

        The shape is filled with the shade, then a smaller copy in the base
        colour is laid over it, scaled around `anchor`: the shade shows most on
        the side away from the anchor. `highlight` is a path drawn in the
        highlight colour before the outline.
        """
        x, y = anchor
        parts = [
            self.fill(d, shade_colour or shade(base)),
            self.fill(d, base, transform=about(x, y, scale)),
        ]
        if highlight:
            parts.append(self.fill(highlight, light(base)))
        parts.append(self.outline(d))
        return parts

    def ground(self, cx, cy, rx, ry=None):
        """The soft ground shadow under a figure or an icon."""
        return el(
            "ellipse",
            cx=num(cx),
            cy=num(cy),
            rx=num(rx),
            ry=num(ry if ry is not None else rx * 0.22),
            fill=OUTLINE,
            opacity="0.22",
        )

    def spark(self, cx, cy, size, colour=WHITE):
        """A four-pointed glint, for shine and for the trim of higher tiers."""
        s = size
        k = size * 0.22
        d = (
            f"M{num(cx)} {num(cy - s)} Q{num(cx + k)} {num(cy - k)} {num(cx + s)} {num(cy)} "
            f"Q{num(cx + k)} {num(cy + k)} {num(cx)} {num(cy + s)} "
            f"Q{num(cx - k)} {num(cy + k)} {num(cx - s)} {num(cy)} "
            f"Q{num(cx - k)} {num(cy - k)} {num(cx)} {num(cy - s)} Z"
        )
        return [self.line(d, OUTLINE, self.width * 0.6), self.fill(d, colour)]


# ------------------------------------------------------------ gradients


def pct(value):
    return f"{num(value * 100)}%"


class Defs:
    """Gradients of one picture, each with its own id.

    Positions are fractions of the shape's box, written as percentages: the
    game's loader reads plain numbers here as absolute coordinates.
    """

    def __init__(self):
        self.items = []

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        ident = f"g{len(self.items)}"
        inner = "".join(
            f'<stop offset="{num(o)}" stop-color="{c}" stop-opacity="{num(a)}"/>'
            for o, c, a in stops
        )
        self.items.append(
            f'<radialGradient id="{ident}" cx="{pct(cx)}" cy="{pct(cy)}" r="{pct(r)}">{inner}</radialGradient>'
        )
        return f"url(#{ident})"

    def linear(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0):
        ident = f"g{len(self.items)}"
        inner = "".join(
            f'<stop offset="{num(o)}" stop-color="{c}" stop-opacity="{num(a)}"/>'
            for o, c, a in stops
        )
        self.items.append(
            f'<linearGradient id="{ident}" x1="{pct(x1)}" y1="{pct(y1)}" x2="{pct(x2)}" y2="{pct(y2)}">{inner}</linearGradient>'
        )
        return f"url(#{ident})"

    def text(self):
        return f"<defs>{''.join(self.items)}</defs>" if self.items else ""


# ------------------------------------------------------------ files


def document(width, height, body, defs=None, view=None):
    vw, vh = view if view else (width, height)
    inner = "\n".join(flatten(body))
    head = defs.text() if defs else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(width)}" height="{num(height)}" '
        f'viewBox="0 0 {num(vw)} {num(vh)}">\n{head}\n{inner}\n</svg>\n'
    )


def write(root, resource, text):
    """Writes the picture of a resource path ("0UI/Icon/icCoin")."""
    path = os.path.join(root, resource + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    return resource

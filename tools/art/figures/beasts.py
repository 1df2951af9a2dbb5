"""Pieces of the figures on four legs, the flyers, the crawlers and the buildings."""

import math

from heads import CX, CY, beast, face, wolf
from kit import (PEN, THIN, WHITE, blob, brow, circle_d, ellipse_d, eyes, flat, light, line, mouth, poly, rrect, shade,
                 smooth, solid, spikes)

# ------------------------------------------------------------- four legs
# The body bone is the middle of the back; legs hang 26 to 28 units to the ground; the head bone is the neck.


def quad_body(p):
    kind = p.get("kind")
    main = p["skin"]
    out = []
    if kind == "dragon":
        out += blob(poly(spikes(-4, 2, 18, 30, 200, 330, 5)), p["trim"], (-6, -14))
    if kind == "ice":
        for x, h in ((-22, 18), (-6, 24), (10, 18)):
            out += blob(poly([(x - 7, -14), (x, -14 - h), (x + 7, -14)]), p["trim"], (x - 2, -20))
    if kind == "turtle":
        shell = f"M-40 8 C-40 -34 36 -34 36 8 Z"
        out += blob(ellipse_d(-2, 8, 38, 10), p.get("belly", "#E9D9A6"), (-4, 6))
        out += blob(shell, p["trim"], (-10, -10), 0.84, ellipse_d(-16, -16, 8, 4))
        for d in ("M-18 -20 L-8 -10 L6 -10 L14 -20", "M-8 -10 L-12 6 M6 -10 L10 6", "M-30 -6 L-18 -2 L-12 6", "M14 -6 L24 -2"):
            out.append(line(d, shade(p["trim"], 0.4), THIN))
        return out
    if kind == "mammoth":
        return mammoth_body(p)
    d = ellipse_d(0, 0, 40, 22) if kind != "stone" else rrect(-40, -22, 80, 42, 14)
    out += blob(d, main, (-10, -8), 0.86, ellipse_d(-14, -12, 10, 4))
    if kind in ("bear", "rat", "stone", "ice", "dragon"):
        out += [flat(ellipse_d(6, 10, 24, 8), p.get("belly", light(main, 0.35)), opacity="0.9")]
    if kind == "stone":
        out.append(line("M-26 -10 L-18 -2 L-22 8 M14 -14 L20 -4", width=THIN))
    if kind == "rat":
        out += [line("M-30 -10 Q-20 -16 -10 -12", shade(main, 0.3), THIN)]
    if kind == "porcupine":
        out += quill_coat(p)
    if kind == "wolf":
        out += blob(poly(spikes(26, -6, 12, 22, 250, 330, 3)), light(main, 0.15), (28, -10))
        if p.get("bolt"):
            out += solid(poly([(-8, -18), (4, -18), (-2, -6), (8, -6), (-12, 14), (-6, -2), (-14, -2)]), p["bolt"])
    return out


def mammoth_body(p):
    """A shaggy hump of a body: a fringe of long hair along the belly and a blanket in the trim colour."""
    main = p["skin"]
    fringe = poly(spikes(0, -2, 30, 40, 20, 160, 7))
    out = blob(fringe, shade(main, 0.15), (0, 10))
    d = smooth([(44, 2), (30, -26), (-6, -34), (-38, -22), (-46, 4), (-30, 22), (0, 26), (32, 20)])
    out += blob(d, main, (-10, -10), 0.86, ellipse_d(-14, -20, 10, 4))
    for x in (-30, -16, -2, 12, 26):
        out.append(line(f"M{x} -10 Q{x + 4} 4 {x} 16", shade(main, 0.3), THIN))
    blanket = "M-14 -32 C-4 -36 14 -34 20 -28 L16 -4 C6 -2 -8 -2 -18 -6 Z"
    out += blob(blanket, p["trim"], (0, -20))
    for x, y in ((-16, -5), (0, -3), (16, -5)):
        out += solid(circle_d(x, y, 2.6), p.get("tassel", "#F5D14A"))
    return out


def mammoth_head(p):
    """A mammoth's head: a flapping ear, a trunk that hangs and curls, two long tusks."""
    main = p["skin"]
    out = blob(ellipse_d(CX - 14, CY + 2, 15, 19), shade(main, 0.12), (CX - 16, CY))
    out += blob(poly(spikes(CX - 2, CY - 18, 8, 18, 200, 330, 3)), shade(main, 0.25), (CX, CY - 24))
    out += face(p, 24, 22)
    trunk = f"M{CX + 16} {CY - 4} C{CX + 32} {CY} {CX + 32} {CY + 22} {CX + 40} {CY + 30}"
    out += [PEN.line(trunk, "#2A1E2E", 14), PEN.line(trunk, main, 14 - 2 * PEN.width)]
    for y in (CY + 8, CY + 16):
        out.append(line(f"M{CX + 26} {y} L{CX + 34} {y - 1}", shade(main, 0.35), THIN))
    tusk = f"M{CX + 8} {CY + 8} C{CX + 12} {CY + 30} {CX + 32} {CY + 32} {CX + 44} {CY + 14} C{CX + 34} {CY + 22} {CX + 20} {CY + 20} {CX + 16} {CY + 6} Z"
    out += blob(tusk, p.get("horn", "#F4EEDC"), (CX + 20, CY + 20))
    out += eyes(CX + 2, CY - 10, gap=10, style="round")
    out += brow(CX + 2, CY - 17)
    return out


def quill_coat(p):
    """A coat of quills over the back, dark at the root and pale at the tip."""

    def coat(reach, count=9):
        points = []
        for i in range(count * 2 + 1):
            a = math.radians(168 + 196 * i / (count * 2))
            k = reach if i % 2 else 1.0
            points.append((-4 + 34 * k * math.cos(a), 6 + 24 * k * math.sin(a)))
        points += [(30, 0), (-36, 6)]
        return poly(points)

    tips = coat(1.5)
    roots = coat(1.28)
    return [flat(tips, p.get("quill_tip", "#F4E6C8")), line(tips, width=THIN)] + blob(roots, p["trim"], (-6, -16))


def quills(cx, cy, r_in, r_out, start, end, count, p):
    """Banded quills: pale tips over dark roots, drawn with a thin line so that the tips keep their colour."""
    tips = poly(spikes(cx, cy, r_in, r_out, start, end, count))
    roots = poly(spikes(cx, cy, r_in, r_in + (r_out - r_in) * 0.55, start, end, count))
    return [flat(tips, p.get("quill_tip", "#F4E6C8")), line(tips, width=THIN), flat(roots, p["trim"]),
            line(roots, width=THIN)]


def quad_leg(p, back=False, far=False):
    main = p.get("leg_colour", p["skin"])
    if p.get("kind") == "turtle":
        main = p["skin"]
    if far:
        main = shade(main, 0.22)
    out = blob(rrect(-7, -4, 14, 28, 7), main, (-2, 4))
    paw = p.get("paw", shade(main, 0.15))
    out += blob(ellipse_d(2, 24, 9, 5), paw, (0, 22))
    if p.get("claws"):
        out += [line(f"M{x} 22 L{x + 1} 28", width=1.8) for x in (2, 6)]
    return out


def quad_head(p):
    kind = p.get("kind")
    q = {**p, "muzzle": p.get("muzzle", light(p["skin"], 0.35))}
    # The four-legged head sits a little lower and more forward than a two-legged one.
    shift = 'translate(10 20)'
    if kind == "bear":
        inner = beast(q, snout=9, ears="round", brows=p.get("angry", False))
    elif kind == "rat":
        inner = beast(q, snout=12, ears="big", teeth=True)
    elif kind == "porcupine":
        inner = quills(-8, -14, 14, 34, 190, 290, 3, p)
        inner += beast(q, snout=15, nose=True)
    elif kind == "turtle":
        inner = beast(q, snout=6, nose=False)
    elif kind == "wolf":
        inner = wolf({**q, "angry": True})
    elif kind == "mammoth":
        inner = mammoth_head(p)
    elif kind in ("stone", "ice"):
        inner = beast({**q, "big_horns": True}, snout=10, horn=p.get("horn", "#F3E6CF"), nose=True,
                      eye_style=p.get("eye_style", "glow"), brows=True)
    else:
        inner = beast(q, snout=12, horn=p.get("horn", "#F3E6CF"), teeth=True, nose=False, brows=True)
        inner += blob(poly(spikes(-16, -8, 16, 26, 200, 280, 3)), p["trim"], (-20, -20))
    return ['<g transform="' + shift + ' scale(0.82)">'] + inner + ["</g>"]


def quad_tail(p):
    kind = p.get("kind")
    main = p["skin"]
    if kind == "rat":
        return [line("M0 0 C-12 6 -22 -4 -34 -16", "#2A1E2E", 6.5), line("M0 0 C-12 6 -22 -4 -34 -16", p.get("inner", "#F2A9A9"), 3)]
    if kind == "dragon":
        d = "M2 -4 C-14 -6 -22 -14 -28 -22 L-20 -26 L-28 -32 L-32 -22 C-26 -10 -14 6 2 6 Z"
        return blob(d, main, (-10, -6)) + blob("M-22 -26 L-32 -34 L-34 -20 Z", p["trim"], (-28, -26))
    if kind == "porcupine":
        return blob(poly(spikes(-4, 0, 4, 16, 150, 230, 3)), p["trim"], (-8, 0))
    if kind == "turtle":
        return blob("M2 -2 L-14 2 L2 6 Z", main, (-4, 2))
    if kind == "wolf":
        bush = smooth([(4, -4), (-14, -16), (-32, -24), (-26, -8), (-14, 4), (4, 6)])
        return blob(bush, main, (-10, -6), 0.84) + [flat(ellipse_d(-27, -18, 6, 4), light(main, 0.45))]
    if kind == "mammoth":
        out = [line("M0 0 C-6 6 -9 10 -10 14", "#2A1E2E", 6.5), line("M0 0 C-6 6 -9 10 -10 14", main, 3)]
        return out + blob(poly(spikes(-10, 14, 2, 9, 40, 140, 3)), shade(main, 0.3), (-10, 18))
    if kind in ("stone", "ice"):
        return [line("M0 0 C-8 6 -14 10 -18 18", "#2A1E2E", 6.5), line("M0 0 C-8 6 -14 10 -18 18", main, 3)] + blob(ellipse_d(-19, 21, 5, 6), p["trim"], (-20, 20))
    return blob(circle_d(-4, -2, 8), main, (-6, -4))


# ------------------------------------------------------------- flyers
# The body bone is the middle of the body, 70 units up; the wings hang from its shoulder.


def fly_body(p):
    kind = p.get("kind")
    main = p["skin"]
    if kind == "fish":
        d = smooth([(26, 2), (10, -20), (-18, -16), (-26, 2), (-14, 18), (12, 18)])
        out = blob(d, main, (-4, -6), 0.86, ellipse_d(-4, -10, 9, 3.5))
        out += [flat(ellipse_d(2, 10, 18, 6), p.get("belly", light(main, 0.5)), opacity="0.9")]
        for x in (-12, -2, 8):
            out.append(line(f"M{x} -8 Q{x + 4} 0 {x} 8", shade(main, 0.3), THIN))
        out += blob(poly(spikes(-2, -10, 14, 24, 220, 320, 3)), p["trim"], (-2, -18))
        return out
    if kind == "eye":
        out = blob(circle_d(0, 0, 25), main, (-8, -8), 0.86, ellipse_d(-10, -14, 8, 4))
        out += [flat(poly([(x - 5, 22), (x, 32), (x + 5, 22)]), p["trim"]) for x in (-10, 4)]
        out += [line(poly([(x - 5, 22), (x, 32), (x + 5, 22)]), width=THIN) for x in (-10, 4)]
        return out
    if kind == "bug":
        out = blob(ellipse_d(-10, 6, 18, 12), p["trim"], (-14, 2))
        for x in (-18, -10, -2):
            out.append(line(f"M{x} -3 L{x + 2} 16", shade(p["trim"], 0.4), THIN))
        out += blob(ellipse_d(8, 0, 14, 13), main, (4, -4))
        out += [line("M6 12 L0 30 L-4 34 M12 12 L12 30 L16 34", width=2.4)]
        return out
    d = ellipse_d(0, 0, 24, 20)
    out = blob(d, main, (-6, -6), 0.86, ellipse_d(-6, -10, 8, 3.5))
    out += [flat(ellipse_d(8, 6, 12, 11), p.get("belly", light(main, 0.45)))]
    out += [line(f"M{x} 16 L{x} 28 M{x - 4} 30 L{x} 28 L{x + 4} 30", "#F5B83D", 2.8) for x in (-4, 8)]
    return out


def fly_head(p):
    kind = p.get("kind")
    main = p["skin"]
    if kind == "fish":
        # The fish's face is the front of its body, below and behind the head bone.
        out = eyes(2, 6, gap=8, size=5, style="round")
        out.append(mouth(14, 16, "grin", 7))
        spike = "M10 18 L30 20 L10 24 Z"
        return [flat(spike, "#F4EEDC"), line(spike, width=THIN)] + out
    if kind == "eye":
        # One big eye on the front of the round body, two little horns above it.
        out = []
        for x, lean in ((-24, -1), (-6, 1)):
            out += solid(poly([(x - 5, -10), (x + lean * 4, -26), (x + 5, -10)]), p.get("horn", "#F4EEDC"))
        out += [flat(circle_d(-5, 9, 11), WHITE), line(circle_d(-5, 9, 11), width=PEN.width)]
        out += [flat(circle_d(-1, 9, 6.5), p.get("eye", "#E05A4E")), flat(ellipse_d(0, 9, 2.4, 4.6), "#2A1E2E"),
                flat(circle_d(2, 6, 2), WHITE)]
        out.append(line("M-17 1 Q-5 -7 7 1", width=2.4))
        out.append(mouth(-6, 24, "fang", 10))
        return out
    if kind == "bug":
        out = blob(circle_d(4, 0, 12), main, (0, -4))
        out += [line("M14 4 L34 14", "#2A1E2E", 4.8), line("M14 4 L34 14", "#F4EEDC", 2.2)]
        out += [line("M0 -10 Q-2 -24 -10 -26 M6 -10 Q10 -24 4 -30", width=2.2)]
        out += eyes(4, -2, gap=7, size=4, style="glow", glow=p.get("eye", "#E05A4E"))
        return out
    out = []
    crest = p["trim"]
    out += blob(poly(spikes(-6, -16, 6, 20, 190, 280, 3)), crest, (-8, -20))
    out += blob(circle_d(2, -6, 16), main, (-4, -10), 0.86, ellipse_d(-4, -14, 5, 3))
    beak = "M14 -10 L34 -3 L14 4 Z"
    out += blob(beak, p.get("beak", "#F5B83D"), (16, -4))
    out += eyes(0, -9, gap=9, size=4.4, style="round")
    out += brow(0, -16) if p.get("angry") else []
    return out


def fly_wing(p, back=False):
    kind = p.get("kind")
    colour = p.get("wing", p["trim"])
    if back:
        colour = shade(colour, 0.2)
    if kind == "fish":
        d = "M0 0 C-8 -16 -20 -24 -30 -24 C-26 -12 -16 -2 0 4 Z"
        return blob(d, colour, (-10, -10))
    if kind == "eye":
        d = ("M-6 2 C-8 -16 -18 -32 -34 -38 C-32 -30 -36 -24 -42 -22 C-36 -18 -34 -12 -36 -6 "
             "C-28 -8 -22 -4 -20 2 C-14 -2 -10 0 -6 6 Z")
        out = blob(d, colour, (-16, -14), 0.84)
        out.append(line("M-8 0 L-32 -34 M-10 0 L-38 -20 M-12 2 L-34 -6", shade(colour, 0.4), THIN))
        return out
    if kind == "bug":
        d = ellipse_d(-12, -18, 22, 9)
        return [flat(d, light(colour, 0.5), opacity="0.75"), line(d, width=THIN), line("M0 -2 L-24 -22", light(colour, 0.2), THIN)]
    d = "M2 0 C-6 -20 -22 -34 -42 -36 L-34 -28 L-44 -24 L-32 -18 L-40 -10 L-26 -8 C-18 -2 -8 4 2 6 Z"
    out = blob(d, colour, (-12, -10), 0.84, ellipse_d(-14, -22, 8, 3))
    return out


def fly_tail(p):
    kind = p.get("kind")
    colour = p.get("wing", p["trim"])
    if kind == "fish":
        return blob("M2 -2 L-24 -16 L-18 0 L-24 14 L2 4 Z", colour, (-8, 0))
    if kind == "bug":
        return [line("M0 0 L-16 8", width=2.8)]
    if kind == "eye":
        d = "M2 -2 C-10 0 -14 8 -22 10"
        return [line(d, "#2A1E2E", 6.5), line(d, p["skin"], 3)] + solid("M-22 4 L-32 12 L-20 16 Z", p["trim"])
    return blob("M2 -4 L-22 -14 L-18 -4 L-26 2 L-18 6 L-22 14 L2 6 Z", colour, (-8, 0))


# ------------------------------------------------------------- crawlers
# The body bone is 16 units up; legs hang 8 units to the ground from a row bone each.


def crawl_body(p):
    kind = p.get("kind")
    main = p["skin"]
    if kind == "snake":
        out = blob(ellipse_d(-4, 4, 34, 12), main, (-10, 0), 0.86, ellipse_d(-10, -2, 10, 3))
        out += blob(ellipse_d(0, -10, 24, 12), light(main, 0.08), (-4, -14))
        out += [flat(ellipse_d(4, 4, 20, 5), p.get("belly", "#F4E6A6"))]
        out += [flat(poly([(x - 4, -16), (x, -20), (x + 4, -16), (x, -12)]), p["trim"]) for x in (-12, -2, 8)]
        return out
    if kind == "snail":
        out = blob(ellipse_d(4, 8, 36, 9), main, (0, 6))
        shell = circle_d(-6, -16, 24)
        out += blob(shell, p["trim"], (-12, -22), 0.86, ellipse_d(-14, -28, 6, 3))
        out.append(line("M-6 -16 C-6 -22 4 -22 4 -16 C4 -6 -14 -6 -14 -16 C-14 -30 12 -30 12 -14", shade(p["trim"], 0.4), 2.6))
        for a in range(5):
            x = -6 + [0, 18, 22, -2, -24][a]
            y = -16 + [-24, -16, 4, 8, -8][a]
            out += solid(poly([(x - 4, y), (x, y - 8), (x + 4, y)]), "#F4EEDC")
        return out
    if kind == "bug":
        out = []
        for i, x in enumerate((-24, -8, 8)):
            out += blob(circle_d(x, -4 + (i % 2) * -2, 14), main if i % 2 == 0 else light(main, 0.12), (x - 4, -8))
        out += [flat(circle_d(x, -10, 3), p["trim"]) for x in (-24, -8, 8)]
        return out
    if kind == "shrimp":
        d = "M24 -6 C20 -30 -20 -34 -30 -8 C-26 8 -10 14 6 12 C18 10 24 4 24 -6 Z"
        out = blob(d, main, (-4, -14), 0.86, ellipse_d(-8, -20, 8, 3))
        for x in (-16, -4, 8):
            out.append(line(f"M{x} -24 Q{x + 6} -8 {x} 8", shade(main, 0.3), THIN))
        return out
    if kind == "crab":
        d = "M-28 4 C-30 -24 30 -24 28 4 C20 12 -20 12 -28 4 Z"
        out = blob(d, main, (-6, -10), 0.86, ellipse_d(-8, -12, 10, 3.5))
        out += [flat(circle_d(x, -8, 2.4), light(main, 0.4)) for x in (-14, 0, 12)]
        return out
    return blob(ellipse_d(0, 0, 30, 16), main, (-6, -6))


def crawl_head(p):
    kind = p.get("kind")
    main = p["skin"]
    if kind == "snake":
        neck = "M-18 10 C-6 4 -14 -14 0 -22"
        out = [PEN.line(neck, "#2A1E2E", 17), PEN.line(neck, main, 17 - 2 * PEN.width),
               PEN.line("M-12 4 C-6 -2 -10 -12 -2 -18", light(main, 0.25), 3)]
        out += blob(ellipse_d(6, -26, 20, 15), main, (0, -30), 0.86, ellipse_d(0, -32, 6, 3))
        out += eyes(6, -30, gap=10, size=4.6, style="slit", glow="#F5D14A")
        out += [line("M20 -18 L28 -16 L32 -19 M28 -16 L32 -13", "#E05A4E", 2)]
        out += crown_jewel(p)
        return out
    if kind == "snail":
        out = [line("M0 -8 L4 -34", width=5.5), line("M0 -8 L4 -34", main, 2.6), line("M8 -8 L18 -32", width=5.5), line("M8 -8 L18 -32", main, 2.6)]
        out += blob(ellipse_d(4, -4, 14, 10), main, (0, -8))
        out += [solid(circle_d(4, -36, 5), WHITE), flat(circle_d(5.5, -36, 2.4), "#2A1E2E"),
                solid(circle_d(18, -34, 5.5), WHITE), flat(circle_d(19.5, -34, 2.6), "#2A1E2E")]
        out += [flat("M14 -2 L34 -6 L14 2 Z", "#F4EEDC"), line("M14 -2 L34 -6 L14 2 Z", width=THIN)]
        out.append(mouth(10, 2, "fang", 6))
        return out
    if kind == "bug":
        out = blob(circle_d(6, -6, 15), main, (2, -10), 0.86, ellipse_d(0, -12, 4, 3))
        for i in range(3):
            x = 2 + i * 8
            out.append(line(f"M{x} 6 Q{x + 2} 16 {x + 6} 18", p["trim"], 3))
        out += eyes(2, -10, gap=8, size=3.6, style="glow", glow=p.get("eye", "#9BE15D"))
        out += [solid(circle_d(16, -2, 3.2), p.get("eye", "#9BE15D"))]
        return out
    if kind == "shrimp":
        out = [line("M8 -20 C18 -40 34 -40 40 -30", width=2.2), line("M4 -20 C10 -44 26 -50 38 -44", width=2.2)]
        out += blob(ellipse_d(8, -8, 14, 12), main, (4, -12), 0.86, ellipse_d(2, -14, 4, 2.5))
        out += eyes(6, -12, gap=8, size=4, style="round")
        if p.get("lips"):
            out += solid(ellipse_d(22, -2, 5, 4), p["lips"])
            out += [line("M18 -2 L26 -2", width=1.6)]
        else:
            out += blob("M14 2 L30 -2 L30 6 L18 8 Z", light(main, 0.2), (20, 2))
        return out
    if kind == "crab":
        out = []
        for x, y, s in ((-16, -4, 0.8), (4, -8, 1.0)):
            claw = f"M{x} {y + 12} C{x} {y - 4} {x + 12 * s} {y - 16 * s} {x + 22 * s} {y - 8} L{x + 12 * s} {y - 4} L{x + 20 * s} {y + 2} C{x + 14 * s} {y + 10} {x + 6} {y + 12} {x} {y + 12} Z"
            out += blob(claw, p["trim"], (x + 6, y - 2))
        out += [line("M-12 8 L-12 -14 M-4 8 L-2 -12", width=2.4)]
        out += [solid(circle_d(-12, -16, 4.4), WHITE), flat(circle_d(-11, -16, 2.2), "#2A1E2E"),
                solid(circle_d(-2, -14, 4.4), WHITE), flat(circle_d(-1, -14, 2.2), "#2A1E2E")]
        return out
    return []


def crown_jewel(p):
    gem = p.get("gem", "#7EE0B0")
    return [solid(poly([(-2, -44), (2, -52), (6, -44), (2, -40)]), gem)]


def crawl_legs(p, back=False):
    kind = p.get("kind")
    colour = shade(p.get("leg_colour", p["skin"]), 0.2 if back else 0)
    if kind in ("snake", "snail"):
        return [flat(ellipse_d(0, 4, 2, 2), colour, opacity="0")]
    out = []
    for x in (-14, 0, 14):
        d = f"M{x} -4 L{x + 6} 4 L{x + 8} 10"
        out += [line(d, "#2A1E2E", 6.5), line(d, colour, 3)]
    return out


def crawl_tail(p):
    kind = p.get("kind")
    main = p["skin"]
    if kind == "snake":
        d = "M6 -8 C-10 -10 -20 -4 -22 6 C-22 12 -14 12 -12 6 C-10 0 0 0 6 2 Z"
        return blob(d, main, (-6, -2))
    if kind == "shrimp":
        return blob("M2 -4 L-22 -18 L-16 -2 L-24 10 L2 4 Z", p["trim"], (-8, -2))
    if kind == "bug":
        return blob(poly([(2, -6), (-18, -2), (-26, -14), (-22, 2), (2, 4)]), p["trim"], (-8, -2))
    return [flat(circle_d(0, 0, 1), main, opacity="0")]


# ------------------------------------------------------------- buildings
# The base stands on the ground; the body bone is 30 up, the roof 40 above it and the flag on the roof.


def b_base(p):
    stone = p.get("stone", "#B3AAA0")
    d = rrect(-56, -30, 112, 30, 8)
    out = blob(d, stone, (-20, -18), 0.86, rrect(-48, -26, 30, 4, 2))
    for x in (-36, -12, 12, 36):
        out.append(line(f"M{x} -30 L{x} -16 M{x - 12} -16 L{x + 12} -16", shade(stone, 0.35), THIN))
    if p.get("kind") == "castle":
        gate = "M-14 0 L-14 -18 C-14 -30 14 -30 14 -18 L14 0 Z"
        out += blob(gate, "#5A3E2E", (-4, -14))
        out += [line(f"M{x} -24 L{x} 0", shade("#5A3E2E", 0.3), THIN) for x in (-6, 0, 6)]
    return out


def b_body(p):
    stone = p.get("stone", "#B3AAA0")
    team = p["team"]
    if p.get("kind") == "castle":
        d = rrect(-50, -60, 100, 60, 6)
        out = blob(d, stone, (-20, -34), 0.86, rrect(-42, -54, 24, 4, 2))
        for x in (-30, 30):
            out += blob(rrect(x - 9, -44, 18, 22, 9), "#2A1E2E", (x, -34))
            out += [flat(rrect(x - 5, -40, 10, 14, 5), p.get("glow", "#F5D14A"))]
        out += blob(rrect(-14, -52, 28, 34, 4), team, (-4, -40))
        out += [flat(poly([(0, -48), (8, -40), (0, -28), (-8, -40)]), light(team, 0.6))]
        return out
    d = "M-36 0 L-30 -62 L30 -62 L36 0 Z"
    out = blob(d, stone, (-12, -30), 0.86, rrect(-24, -56, 8, 40, 4))
    for y in (-44, -24):
        out.append(line(f"M-33 {y} L33 {y}", shade(stone, 0.3), THIN))
    out += eyes(-6, -38, gap=16, size=6, style="round")
    out += brow(-6, -48)
    out.append(mouth(2, -22, "grin", 14))
    out += blob(rrect(-36, -12, 72, 8, 4), team, (-10, -10))
    return out


def b_roof(p):
    team = p["team"]
    stone = p.get("stone", "#B3AAA0")
    if p.get("kind") == "castle":
        out = []
        for x in (-44, 44):
            out += blob(rrect(x - 14, -40, 28, 44, 6), stone, (x - 4, -20))
            out += blob(f"M{x - 18} -38 L{x} -56 L{x + 18} -38 Z", team, (x - 4, -44))
        out += blob(rrect(-30, -24, 60, 28, 4), stone, (-10, -12))
        for x in (-24, -8, 8, 24):
            out += solid(rrect(x - 5, -32, 10, 10, 2), stone)
        return out
    out = []
    for x in (-32, -16, 0, 16, 32):
        out += solid(rrect(x - 6, -22, 12, 14, 3), stone)
    out += blob(rrect(-40, -12, 80, 14, 5), stone, (-14, -6))
    out += blob("M-28 -20 L0 -48 L28 -20 Z", team, (-8, -28), 0.84, "M-8 -34 L0 -42 L4 -38 Z")
    return out


def b_flag(p):
    team = p["team"]
    out = [line("M0 4 L0 -44", "#2A1E2E", 6), line("M0 4 L0 -44", "#8A5A3C", 2.8)]
    d = "M1 -44 C12 -48 22 -38 34 -42 L30 -30 L34 -20 C22 -16 12 -26 1 -22 Z"
    out += blob(d, team, (10, -34), 0.84, ellipse_d(12, -38, 5, 2))
    out += PEN.spark(16, -32, 5, light(team, 0.7))
    return out

"""The heads of the two-legged figures: one function per kind, coloured by the figure's palette.

A head hangs above its neck bone at (0, 0); its face is about 50 units wide and looks right.
"""

from kit import (PEN, THIN, WHITE, blob, brow, cheek, circle_d, ellipse_d, eyes, flat, light, line, mouth, poly,
                 rrect, shade, smooth, solid, spikes)

CX, CY, RX, RY = 2, -27, 25, 23


def face_d(rx=RX, ry=RY, cx=CX, cy=CY):
    return ellipse_d(cx, cy, rx, ry)


def face(p, rx=RX, ry=RY, colour=None):
    base = colour or p["skin"]
    hi = ellipse_d(CX - 9, CY - 10, 7, 4.5)
    return blob(face_d(rx, ry), base, (CX - 8, CY - 8), 0.86, hi)


def features(p, style="round", mouth_style="smile", angry=False, blush=True, eye_y=-25, eye_x=8):
    out = eyes(eye_x, eye_y, style=style, glow=p.get("eye", "#FFE066"))
    if angry:
        out += brow(eye_x, eye_y - 7)
    if mouth_style:
        out.append(mouth(eye_x + 7, eye_y + 12, mouth_style))
    if blush and style == "round":
        out.append(cheek(eye_x + 17, eye_y + 7))
    return out


# ------------------------------------------------------------- headgear


def helmet(p, crest=True, colour=None):
    metal = colour or p.get("metal", "#B8C2CF")
    d = f"M{CX - 27} {CY + 2} C{CX - 28} {CY - 30} {CX + 28} {CY - 30} {CX + 27} {CY + 2} L{CX + 18} {CY - 2} L{CX - 6} {CY - 6} Z"
    out = []
    if p.get("crescent"):
        moon = (f"M{CX - 14} {CY - 30} A16 16 0 1 0 {CX + 14} {CY - 30} "
                f"A13 13 0 1 1 {CX - 14} {CY - 30} Z")
        out += blob(moon, p["crescent"], (CX, CY - 36))
    elif crest:
        plume = smooth([(CX - 4, CY - 22), (CX + 2, CY - 36), (CX - 10, CY - 44), (CX - 26, CY - 36), (CX - 22, CY - 20)])
        out += blob(plume, p["trim"], (CX - 6, CY - 36))
    out += blob(d, metal, (CX - 6, CY - 14), 0.84, ellipse_d(CX - 10, CY - 16, 6, 3))
    out.append(line(f"M{CX + 4} {CY - 25} L{CX + 6} {CY - 4}", width=THIN))
    return out


def hood(p, colour=None, point=True):
    cloth = colour or p["main"]
    tip = (CX - 30, CY - 30) if point else (CX - 20, CY - 26)
    d = smooth([(CX + 24, CY + 4), (CX + 22, CY - 24), (CX, CY - 31), tip, (CX - 28, CY - 4), (CX - 22, CY + 18), (CX + 4, CY + 22)])
    inner = ellipse_d(CX + 7, CY + 1, 18, 17)
    return blob(d, cloth, (CX - 8, CY - 16)) + [flat(inner, shade(cloth, 0.55))]


def wizard_hat(p, colour=None, star=None):
    cloth = colour or p["main"]
    cone = f"M{CX - 24} {CY - 12} C{CX - 14} {CY - 26} {CX - 8} {CY - 40} {CX - 26} {CY - 48} C{CX - 2} {CY - 50} {CX + 14} {CY - 30} {CX + 22} {CY - 12} Z"
    brim = ellipse_d(CX - 1, CY - 12, 32, 7)
    out = blob(brim, cloth, (CX - 8, CY - 14)) + blob(cone, cloth, (CX - 10, CY - 30))
    out += solid(rrect(CX - 20, CY - 20, 40, 7, 3.5), p["trim"])
    if star:
        out += PEN.spark(CX - 2, CY - 32, 6, star)
    return out


def crown(p, colour="#F5B83D", y=None):
    top = CY - 20 if y is None else y
    points = [(CX - 16, top + 8), (CX - 18, top - 8), (CX - 9, top), (CX, top - 12), (CX + 9, top), (CX + 18, top - 8), (CX + 16, top + 8)]
    out = blob(poly(points), colour, (CX - 4, top - 2))
    out += solid(circle_d(CX, top + 2, 2.6), "#E05A4E")
    return out


def hair(p, style):
    colour = p.get("hair", "#5A3A2A")
    if style == "spiky":
        d = poly(spikes(CX - 2, CY - 4, 22, 31, 180, 360, 6)[:-1] + [(CX + 24, CY - 8), (CX - 24, CY - 6)])
        return blob(d, colour, (CX - 6, CY - 20))
    if style == "fringe":
        d = f"M{CX - 26} {CY + 4} C{CX - 32} {CY - 34} {CX + 26} {CY - 36} {CX + 27} {CY - 8} C{CX + 14} {CY - 18} {CX + 2} {CY - 12} {CX - 8} {CY - 20} C{CX - 10} {CY - 8} {CX - 18} {CY - 4} {CX - 26} {CY + 4} Z"
        return blob(d, colour, (CX - 6, CY - 20))
    if style == "pompadour":
        quiff = smooth([(CX - 26, CY - 2), (CX - 24, CY - 30), (CX + 2, CY - 40), (CX + 32, CY - 32), (CX + 24, CY - 20), (CX + 6, CY - 18), (CX - 12, CY - 12)])
        out = blob(quiff, colour, (CX - 4, CY - 30), 0.84, ellipse_d(CX + 6, CY - 38, 8, 3))
        out.append(line(f"M{CX - 12} {CY - 26} Q{CX + 8} {CY - 36} {CX + 26} {CY - 30}", shade(colour, 0.35), THIN))
        return out
    if style == "bun":
        return blob(circle_d(CX - 8, CY - 36, 10), colour, (CX - 10, CY - 38)) + hair(p, "fringe")
    if style == "ponytail":
        tail = smooth([(CX - 20, CY - 30), (CX - 38, CY - 20), (CX - 42, CY + 8), (CX - 34, CY + 22), (CX - 30, CY + 2), (CX - 18, CY - 14)])
        out = blob(tail, shade(colour, 0.1), (CX - 30, CY - 10)) + hair(p, "fringe")
        out += solid(circle_d(CX - 24, CY - 24, 4.2), p["trim"])
        return out
    if style == "long":
        back = smooth([(CX - 18, CY - 20), (CX - 30, CY + 6), (CX - 24, CY + 26), (CX - 6, CY + 20), (CX, CY)])
        return blob(back, shade(colour, 0.15), (CX - 20, CY)) + hair(p, "fringe")
    return []


def long_ears(p, colour=None):
    skin = colour or p["skin"]
    back = poly([(CX - 16, CY - 8), (CX - 40, CY - 22), (CX - 18, CY + 2)])
    return blob(back, skin, (CX - 20, CY - 8))


def horns(p, colour="#F3E6CF", big=False):
    s = 1.4 if big else 1.0
    out = []
    for x, lean in ((CX - 12, -1), (CX + 12, 1)):
        d = f"M{x - 6 * s} {CY - 16} Q{x + lean * 2} {CY - 30 * s} {x + lean * 10 * s} {CY - 36 * s} Q{x + lean * 4 * s} {CY - 24} {x + 6 * s} {CY - 18} Z"
        out += blob(d, colour, (x, CY - 22))
    return out


# ------------------------------------------------------------- heads


def human(p):
    out = []
    if p.get("hair_style") == "long":
        out += blob(smooth([(CX - 18, CY - 20), (CX - 30, CY + 6), (CX - 24, CY + 26), (CX - 6, CY + 20), (CX, CY)]),
                    shade(p.get("hair", "#5A3A2A"), 0.15), (CX - 20, CY))
    if p.get("ears") == "long":
        out += long_ears(p)
    out += face(p)
    out += features(p, p.get("eye_style", "round"), p.get("mouth", "smile"), p.get("angry", False))
    style = p.get("hair_style")
    if style:
        out += hair(p, "fringe" if style == "long" else style)
    gear = p.get("gear")
    if gear == "helmet":
        out += helmet(p)
    elif gear == "helmet_plain":
        out += helmet(p, crest=False)
    elif gear == "hood":
        out = hood(p, p.get("hood")) + out + ([] if p.get("open_hood") else front_hood(p))
    elif gear == "wizard":
        out += wizard_hat(p, p.get("hat"), p.get("star"))
    elif gear == "crown":
        out += crown(p, p.get("crown_colour", "#F5B83D"))
    elif gear == "tricorn":
        out += tricorn(p)
    elif gear == "miner":
        out += miner_helmet(p)
    elif gear == "great_helm":
        out += great_helm(p)
    elif gear == "cap":
        out += cap(p)
    elif gear == "bandana":
        out += bandana(p)
    elif gear == "feathers":
        out += feathers(p)
    elif gear == "horns":
        out += horns(p, p.get("horn", "#F3E6CF"), p.get("big_horns", False))
    if p.get("mask"):
        out += scarf_mask(p)
    if p.get("stitches"):
        out += stitches(p)
    if p.get("beard"):
        out += beard(p)
    if p.get("eyepatch"):
        out += eyepatch(p)
    if p.get("shades"):
        out += shades(p)
    if p.get("plaster"):
        out += plaster(p)
    if p.get("headband"):
        out += headband(p)
    return out


def stitches(p):
    """A ghoul's mended face: a plaster on the brow and a stitched cut down the cheek."""
    plaster = f"M{CX - 6} {CY - 20} L{CX + 10} {CY - 28} L{CX + 13} {CY - 22} L{CX - 3} {CY - 14} Z"
    out = blob(plaster, "#F4EEDC", (CX + 2, CY - 22))
    out.append(line(f"M{CX + 2} {CY - 24} L{CX + 5} {CY - 18} M{CX + 5} {CY - 25} L{CX + 2} {CY - 18}", width=1.4))
    out.append(line(f"M{CX - 10} {CY - 6} L{CX - 4} {CY + 10}", shade(p["skin"], 0.5), 2))
    for t in (0.2, 0.5, 0.8):
        x, y = CX - 10 + 6 * t, CY - 6 + 16 * t
        out.append(line(f"M{x - 3} {y} L{x + 3} {y - 1}", shade(p["skin"], 0.5), 1.6))
    return out


def front_hood(p):
    cloth = p.get("hood") or p["main"]
    d = f"M{CX - 20} {CY - 8} C{CX - 14} {CY - 26} {CX + 16} {CY - 30} {CX + 26} {CY - 10} C{CX + 14} {CY - 20} {CX - 4} {CY - 20} {CX - 20} {CY - 8} Z"
    out = blob(d, cloth, (CX, CY - 18))
    if p.get("hood_ears"):
        for x in (CX - 12, CX + 10):
            out += blob(poly([(x - 7, CY - 20), (x - 2, CY - 38), (x + 7, CY - 22)]), cloth, (x, CY - 24))
    return out


def scarf_mask(p):
    cloth = p.get("mask_colour", shade(p["main"], 0.25))
    # A mask worn low leaves the eyes clear above it.
    y = CY + p.get("mask_drop", 0)
    d = f"M{CX - 6} {y + 4} L{CX + 27} {y + 1} C{CX + 24} {y + 18} {CX + 10} {CY + 24} {CX - 2} {CY + 20} Z"
    return blob(d, cloth, (CX + 8, CY + 8))


def bandana(p):
    cloth = p["trim"]
    d = f"M{CX - 25} {CY - 8} C{CX - 22} {CY - 30} {CX + 22} {CY - 32} {CX + 26} {CY - 10} C{CX + 10} {CY - 16} {CX - 10} {CY - 14} {CX - 25} {CY - 8} Z"
    knot = poly([(CX - 24, CY - 12), (CX - 38, CY - 18), (CX - 34, CY - 4)])
    out = blob(knot, cloth, (CX - 28, CY - 10)) + blob(d, cloth, (CX, CY - 20))
    out.append(flat(circle_d(CX + 2, CY - 22, 1.8), light(cloth)))
    out.append(flat(circle_d(CX + 12, CY - 21, 1.8), light(cloth)))
    return out


def feathers(p):
    out = []
    for angle_x, colour in ((-22, p["trim"]), (-12, p.get("feather", WHITE)), (-2, p["trim"])):
        x = CX + angle_x
        d = smooth([(x, CY - 18), (x - 8, CY - 36), (x - 4, CY - 52), (x + 4, CY - 36)])
        out += blob(d, colour, (x - 2, CY - 36))
    band = rrect(CX - 25, CY - 18, 51, 8, 4)
    out += solid(band, p["main"])
    out += [flat(circle_d(CX + x, CY - 14, 1.8), p.get("feather", WHITE)) for x in (-14, -4, 6, 16)]
    return out


def mantis(p):
    green = p["skin"]
    out = []
    for x in (CX - 4, CX + 8):
        out.append(line(f"M{x} {CY - 18} Q{x - 6} {CY - 44} {x - 18} {CY - 48}", width=2.6))
    head = f"M{CX - 22} {CY - 14} C{CX - 18} {CY - 34} {CX + 22} {CY - 34} {CX + 26} {CY - 14} L{CX + 10} {CY + 18} L{CX - 2} {CY + 18} Z"
    out += blob(head, green, (CX - 6, CY - 16), 0.86, ellipse_d(CX - 8, CY - 20, 6, 3.5))
    for x, r in ((CX - 10, 9), (CX + 14, 10)):
        eye = ellipse_d(x, CY - 16, r, r * 1.15)
        out += [flat(eye, p.get("eye", "#F5D14A")), line(eye), flat(ellipse_d(x + 3, CY - 15, 3, 4), "#2A1E2E"),
                flat(circle_d(x + 4, CY - 18, 1.5), WHITE)]
    out.append(mouth(CX + 4, CY + 8, "flat", 5))
    out += helmet_band(p)
    return out


def helmet_band(p):
    metal = p.get("metal", "#B8C2CF")
    d = f"M{CX - 20} {CY - 26} C{CX - 10} {CY - 34} {CX + 14} {CY - 34} {CX + 22} {CY - 26} L{CX + 18} {CY - 22} C{CX + 8} {CY - 28} {CX - 8} {CY - 28} {CX - 16} {CY - 22} Z"
    return solid(d, metal)


def egg(p):
    shell = p.get("shell", "#FFF6E4")
    out = face(p, 23, 24)
    out += features(p)
    crack = (f"M{CX - 27} {CY - 4} L{CX - 20} {CY - 12} L{CX - 12} {CY - 4} L{CX - 4} {CY - 13} L{CX + 4} {CY - 5} "
             f"L{CX + 12} {CY - 13} L{CX + 20} {CY - 5} L{CX + 27} {CY - 10} C{CX + 26} {CY - 40} {CX - 26} {CY - 40} {CX - 27} {CY - 4} Z")
    out += blob(crack, shell, (CX - 8, CY - 22), 0.86, ellipse_d(CX - 10, CY - 26, 6, 3.5))
    out += [flat(circle_d(CX - 10, CY - 22, 3), p["trim"]), flat(circle_d(CX + 8, CY - 28, 2.5), p["trim"]),
            flat(circle_d(CX + 14, CY - 18, 2), p["trim"])]
    out += blob(smooth([(CX - 2, CY - 34), (CX + 6, CY - 46), (CX + 14, CY - 40), (CX + 4, CY - 32)]), "#7CCB5A", (CX + 4, CY - 38))
    return out


def beast(p, snout=10, ears=None, teeth=False, nose=True, horn=None, eye_style="round", spots=False, brows=False):
    """A round animal head with a snout to the right: bear, rat, dragon, turtle ..."""
    fur = p["skin"]
    out = []
    if ears == "round":
        out += blob(circle_d(CX - 14, CY - 20, 9), fur, (CX - 16, CY - 22)) + [flat(circle_d(CX - 14, CY - 20, 4.5), p.get("inner", light(fur, 0.35)))]
    if ears == "big":
        out += blob(circle_d(CX - 12, CY - 22, 14), fur, (CX - 14, CY - 24)) + [flat(circle_d(CX - 12, CY - 22, 8), p.get("inner", "#F2A9A9"))]
    if ears == "point":
        out += blob(poly([(CX - 22, CY - 10), (CX - 20, CY - 38), (CX - 4, CY - 18)]), fur, (CX - 16, CY - 20))
    if horn:
        out += horns(p, horn, p.get("big_horns", False))
    out += face(p, 24, 22)
    if snout:
        muzzle = ellipse_d(CX + 18, CY + 4, snout + 6, snout * 0.8 + 2)
        out += blob(muzzle, p.get("muzzle", light(fur, 0.3)), (CX + 14, CY), 0.86)
        if nose:
            out += solid(ellipse_d(CX + 19 + snout * 0.6, CY - 1, 4, 3), p.get("nose", "#2A1E2E"))
        out.append(line(f"M{CX + 10} {CY + 9} Q{CX + 18} {CY + 13} {CX + 24 + snout * 0.4} {CY + 8}", width=2.2))
        if teeth:
            for x in (CX + 14, CX + 22):
                out += solid(poly([(x, CY + 10), (x + 5, CY + 10), (x + 2.5, CY + 16)]), WHITE)
    if ears == "round":
        out += blob(circle_d(CX + 4, CY - 22, 8), fur, (CX + 2, CY - 24)) + [flat(circle_d(CX + 4, CY - 22, 4), p.get("inner", light(fur, 0.35)))]
    if spots:
        out += [flat(circle_d(CX - 14 + i * 7, CY - 16 - (i % 2) * 5, 2.6), shade(fur, 0.25)) for i in range(3)]
    out += eyes(CX + 2, CY - 10, gap=10, style=eye_style, glow=p.get("eye", "#FFE066"))
    if brows:
        out += brow(CX + 2, CY - 17)
    return out


def turtle_mage(p):
    out = beast(p, snout=7, nose=False)
    bulb = smooth([(CX - 4, CY - 50), (CX + 4, CY - 38), (CX + 20, CY - 34), (CX + 14, CY - 18), (CX - 16, CY - 16), (CX - 22, CY - 32), (CX - 8, CY - 38)])
    out += blob(bulb, "#F4EEDC", (CX - 6, CY - 30), 0.86, ellipse_d(CX - 10, CY - 30, 4, 3))
    for x in (CX - 8, CX + 2):
        out.append(line(f"M{x} {CY - 40} Q{x - 2} {CY - 28} {x + 2} {CY - 18}", width=THIN))
    out += solid(rrect(CX - 18, CY - 22, 36, 7, 3.5), p["trim"])
    return out


def dragon(p):
    out = []
    out += blob(poly(spikes(CX - 8, CY - 4, 22, 30, 200, 290, 3)), p["trim"], (CX - 18, CY - 18))
    out += beast(p, snout=11, horn=p.get("horn", "#F3E6CF"), teeth=p.get("teeth", False), nose=False,
                 eye_style=p.get("eye_style", "round"), brows=p.get("angry", False))
    out += [flat(circle_d(CX + 28, CY - 2, 1.6), "#2A1E2E"), flat(circle_d(CX + 33, CY - 1, 1.6), "#2A1E2E")]
    if p.get("armoured"):
        out += helmet_band(p)
    return out


def bucket(p):
    metal = p.get("metal", "#9AA5B1")
    d = f"M{CX - 22} {CY + 14} L{CX - 18} {CY - 30} L{CX + 22} {CY - 30} L{CX + 26} {CY + 14} Z"
    out = blob(d, metal, (CX - 8, CY - 14), 0.86, rrect(CX - 14, CY - 26, 6, 30, 3))
    slot = rrect(CX - 4, CY - 14, 30, 9, 4)
    out += [flat(slot, "#2A1E2E"), line(slot, width=THIN)]
    out += eyes(CX + 5, CY - 9.5, gap=11, size=3.2, style="glow", glow=p.get("eye", "#9BE15D"))
    for x, y in ((CX - 14, CY - 24), (CX - 14, CY + 8), (CX + 20, CY + 8)):
        out += solid(circle_d(x, y, 2), light(metal, 0.3))
    out.append(line(f"M{CX - 18} {CY - 30} Q{CX + 2} {CY - 50} {CX + 22} {CY - 30}", width=2.6))
    out += solid(rrect(CX - 22, CY - 3, 48, 6, 3), p["trim"])
    return out


def ghost(p):
    body = p["skin"]
    d = smooth([(CX + 24, CY - 4), (CX + 12, CY - 28), (CX - 10, CY - 30), (CX - 30, CY - 40), (CX - 22, CY - 16), (CX - 24, CY + 10), (CX + 4, CY + 20), (CX + 22, CY + 12)])
    out = blob(d, body, (CX - 4, CY - 14), 0.86, ellipse_d(CX - 6, CY - 18, 6, 3.5))
    out += eyes(CX + 6, CY - 8, gap=11, size=5, style="dot")
    out.append(mouth(CX + 12, CY + 5, "grin", 8))
    out += solid(circle_d(CX - 4, CY - 2, 2.4), p.get("blush", "#B7A6F2"))
    return out


def fur(p):
    colour = p["skin"]
    d = poly(spikes(CX, CY, 22, 29, 0, 360, 14)[:-1])
    out = blob(d, colour, (CX - 8, CY - 12))
    patch = ellipse_d(CX + 8, CY - 2, 15, 12)
    out += blob(patch, p.get("muzzle", light(colour, 0.45)), (CX + 6, CY - 4))
    out += eyes(CX + 2, CY - 6, gap=11, style="round")
    out.append(mouth(CX + 9, CY + 5, "fang", 7))
    out += blob(poly([(CX - 10, CY - 22), (CX - 4, CY - 42), (CX + 4, CY - 24)]), p["trim"], (CX - 4, CY - 28))
    return out


def rat(p):
    out = beast(p, snout=12, ears="big", teeth=True)
    for dy in (-2, 3):
        out.append(line(f"M{CX + 30} {CY + dy} L{CX + 40} {CY + dy * 2 - 1}", width=1.6))
    if p.get("gear") == "bandana":
        out += bandana(p)
        out += scarf_eye(p)
    return out


def scarf_eye(p):
    band = f"M{CX - 24} {CY - 14} C{CX - 6} {CY - 18} {CX + 16} {CY - 18} {CX + 26} {CY - 12} L{CX + 25} {CY - 5} C{CX + 14} {CY - 10} {CX - 6} {CY - 10} {CX - 24} {CY - 6} Z"
    return [flat(band, "#2A1E2E", opacity="0.85")] + eyes(CX + 2, CY - 10, gap=10, style="glow", glow=WHITE, size=3.4)


def snake_hair(p):
    out = []
    for i, (x, y, lean) in enumerate(((CX - 24, CY - 14, -1), (CX - 14, CY - 30, -1), (CX + 2, CY - 34, 1), (CX + 16, CY - 28, 1))):
        d = f"M{x} {y + 10} C{x + lean * 10} {y} {x - lean * 8} {y - 6} {x + lean * 2} {y - 14}"
        out.append(PEN.line(d, "#2A1E2E", 9))
        out.append(PEN.line(d, p.get("hair", "#5FAF6A"), 5.5))
        out += solid(ellipse_d(x + lean * 2, y - 15, 4.5, 3.6), p.get("hair", "#5FAF6A"))
    out += face(p)
    out += features(p, "slit", "smile")
    out += crown(p, p.get("metal", "#F5B83D"), CY - 22)
    return out


def goblin(p):
    out = long_ears(p)
    out += face(p, 23, 21)
    nose = smooth([(CX + 14, CY - 10), (CX + 34, CY - 2), (CX + 20, CY + 4)])
    out += blob(nose, p["skin"], (CX + 18, CY - 4))
    out += eyes(CX + 2, CY - 14, gap=11, style="round", colour="#C13D2E")
    out += brow(CX + 2, CY - 21)
    out.append(mouth(CX + 10, CY + 10, "fang", 10))
    return out


def frog(p):
    colour = p["skin"]
    out = blob(ellipse_d(CX, CY + 2, 27, 19), colour, (CX - 8, CY - 6), 0.86, ellipse_d(CX - 10, CY - 6, 6, 3))
    for x in (CX - 6, CX + 14):
        out += blob(circle_d(x, CY - 18, 9), colour, (x - 3, CY - 21))
        out += [flat(circle_d(x + 1, CY - 18, 5.5), WHITE), flat(circle_d(x + 2.5, CY - 18, 3), "#2A1E2E")]
    out.append(line(f"M{CX - 6} {CY + 6} Q{CX + 12} {CY + 14} {CX + 26} {CY + 2}", width=2.6))
    out.append(flat(ellipse_d(CX - 4, CY + 12, 12, 5), light(colour, 0.5), opacity="0.6"))
    if p.get("gear") == "crown":
        out += crown(p, y=CY - 26)
    return out


def tree(p):
    leaves = p.get("leaves", "#6DBE4B")
    out = blob(poly(spikes(CX - 2, CY - 18, 20, 30, 170, 370, 7)), leaves, (CX - 4, CY - 26))
    bark = rrect(CX - 20, CY - 24, 42, 46, 14)
    out += blob(bark, p["skin"], (CX - 8, CY - 8))
    for x in (CX - 12, CX - 4):
        out.append(line(f"M{x} {CY + 14} Q{x + 2} {CY} {x - 1} {CY - 14}", width=THIN))
    out += eyes(CX + 4, CY - 10, gap=10, style="glow", glow=p.get("eye", "#FFE066"))
    out.append(mouth(CX + 11, CY + 6, "frown", 8))
    out += blob(circle_d(CX + 16, CY - 28, 6), leaves, (CX + 14, CY - 30))
    return out


def deer(p):
    bone = p.get("bone", "#F3E6CF")
    out = []
    for x, lean in ((CX - 10, -1), (CX + 6, 1)):
        d = f"M{x} {CY - 16} L{x + lean * 4} {CY - 40} L{x + lean * 14} {CY - 50} M{x + lean * 3} {CY - 32} L{x + lean * 14} {CY - 34} M{x + lean * 4} {CY - 40} L{x - lean * 4} {CY - 52}"
        out.append(PEN.line(d, "#2A1E2E", 8.5))
        out.append(PEN.line(d, p.get("antler", "#B88B5E"), 4.5))
    out += beast({**p, "skin": bone, "muzzle": light(bone, 0.2)}, snout=10, nose=True, eye_style="glow", ears="point")
    out += [flat(poly([(CX - 12, CY - 4), (CX - 4, CY - 8), (CX - 6, CY + 4)]), shade(bone, 0.3))]
    return out


def skull(p):
    bone = p.get("bone", "#F3E6CF")
    d = f"M{CX - 22} {CY - 2} C{CX - 26} {CY - 34} {CX + 28} {CY - 36} {CX + 26} {CY - 4} C{CX + 26} {CY + 6} {CX + 20} {CY + 8} {CX + 18} {CY + 16} L{CX - 6} {CY + 16} C{CX - 8} {CY + 8} {CX - 20} {CY + 8} {CX - 22} {CY - 2} Z"
    out = blob(d, bone, (CX - 6, CY - 14), 0.86, ellipse_d(CX - 10, CY - 20, 6, 3))
    for x, r in ((CX + 2, 6), (CX + 16, 6.5)):
        out += [flat(ellipse_d(x, CY - 6, r, r * 1.05), "#2A1E2E"), flat(circle_d(x + 1, CY - 6, 2.2), p.get("eye", "#7EE0F0"))]
    out.append(flat(poly([(CX + 9, CY + 1), (CX + 12, CY + 6), (CX + 6, CY + 6)]), "#2A1E2E"))
    for x in (CX + 2, CX + 7, CX + 12):
        out.append(line(f"M{x} {CY + 10} L{x} {CY + 16}", width=1.8))
    if p.get("gear") == "crown":
        out += crown(p, y=CY - 26)
    if p.get("gear") == "helmet_plain":
        out += helmet(p, crest=False)
    return out


def mummy(p):
    wrap = p["skin"]
    out = face(p, 24, 23, wrap)
    for y, tilt in ((CY - 16, 4), (CY - 4, -3), (CY + 8, 3)):
        out.append(line(f"M{CX - 22} {y + tilt} Q{CX} {y - 4} {CX + 24} {y - tilt}", shade(wrap, 0.35), 2.2))
    band = rrect(CX - 2, CY - 14, 28, 9, 4)
    out += [flat(band, "#2A1E2E")]
    out += eyes(CX + 6, CY - 9.5, gap=11, size=3.2, style="glow", glow=p.get("eye", "#F5B83D"))
    out += blob(smooth([(CX - 22, CY + 4), (CX - 34, CY + 18), (CX - 26, CY + 22), (CX - 18, CY + 10)]), wrap, (CX - 24, CY + 12))
    return out


def rock(p):
    stone = p["skin"]
    d = poly([(CX - 24, CY + 6), (CX - 26, CY - 14), (CX - 12, CY - 30), (CX + 10, CY - 30), (CX + 26, CY - 16), (CX + 26, CY + 8), (CX + 10, CY + 18), (CX - 12, CY + 18)])
    out = blob(d, stone, (CX - 8, CY - 12), 0.86, poly([(CX - 16, CY - 20), (CX - 8, CY - 26), (CX - 4, CY - 20)]))
    out.append(line(f"M{CX - 16} {CY + 6} L{CX - 8} {CY} L{CX - 12} {CY - 8}", width=THIN))
    out += blob(poly(spikes(CX - 4, CY - 26, 6, 12, 200, 340, 3)), p.get("moss", "#7CB65A"), (CX - 4, CY - 30))
    out += eyes(CX + 6, CY - 6, gap=10, style="round")
    out += brow(CX + 6, CY - 13)
    out.append(mouth(CX + 13, CY + 7, "flat", 7))
    return out


def ogre(p):
    out = face(p, 26, 23)
    out += blob(ellipse_d(CX + 14, CY + 4, 12, 9), light(p["skin"], 0.2), (CX + 12, CY + 2))
    for x in (CX + 8, CX + 20):
        out += solid(poly([(x - 2.5, CY + 8), (x + 2.5, CY + 8), (x, CY - 2)]), WHITE)
    out += eyes(CX + 2, CY - 14, gap=11, style="round")
    out += brow(CX + 2, CY - 21)
    out += solid(ellipse_d(CX - 20, CY - 6, 5, 8), p["skin"])
    out += blob(f"M{CX - 14} {CY - 26} C{CX - 4} {CY - 40} {CX + 14} {CY - 36} {CX + 18} {CY - 24} C{CX + 6} {CY - 30} {CX - 4} {CY - 28} {CX - 14} {CY - 26} Z", p.get("hair", "#5A3A2A"), (CX, CY - 30))
    return out


def mask(p):
    out = hood({**p, "main": p.get("hood", p["main"])}, point=False)
    shape = f"M{CX - 12} {CY - 24} C{CX + 2} {CY - 32} {CX + 26} {CY - 28} {CX + 26} {CY - 10} C{CX + 26} {CY + 8} {CX + 14} {CY + 18} {CX + 6} {CY + 18} C{CX - 6} {CY + 18} {CX - 14} {CY + 4} {CX - 12} {CY - 24} Z"
    out += blob(shape, p.get("mask_colour", "#F4EEDC"), (CX + 4, CY - 10), 0.86, ellipse_d(CX, CY - 16, 4, 3))
    for x in (CX + 2, CX + 16):
        eye = poly([(x - 5, CY - 14), (x + 5, CY - 10), (x - 3, CY - 6)])
        out += [flat(eye, "#2A1E2E"), flat(circle_d(x, CY - 10, 1.6), p.get("eye", "#E05A4E"))]
    out.append(line(f"M{CX + 2} {CY + 6} Q{CX + 10} {CY + 2} {CX + 18} {CY + 6}", width=2.4))
    out += [flat(poly([(CX + 8, CY - 26), (CX + 12, CY - 16), (CX + 4, CY - 16)]), p["trim"])]
    return out


# ------------------------------------------------------------- more headgear and faces


def tricorn(p):
    """A captain's three-cornered hat, its brim turned up and edged in the trim colour."""
    felt = p.get("hat", "#2F2A40")
    d = (f"M{CX - 34} {CY - 10} C{CX - 32} {CY - 30} {CX - 18} {CY - 24} {CX - 14} {CY - 36} "
         f"C{CX - 6} {CY - 50} {CX + 14} {CY - 50} {CX + 20} {CY - 36} C{CX + 24} {CY - 24} {CX + 36} {CY - 30} "
         f"{CX + 36} {CY - 10} C{CX + 16} {CY - 20} {CX - 14} {CY - 20} {CX - 34} {CY - 10} Z")
    out = blob(d, felt, (CX - 4, CY - 30), 0.84, ellipse_d(CX - 2, CY - 40, 7, 3))
    out.append(PEN.line(f"M{CX - 32} {CY - 13} C{CX - 14} {CY - 22} {CX + 16} {CY - 22} {CX + 34} {CY - 13}", p["trim"], 2.6))
    out += PEN.spark(CX + 4, CY - 32, 5.5, p.get("badge", "#F4EEDC"))
    return out


def miner_helmet(p):
    """A miner's dome cap with a brim and a lamp at the front."""
    cap_colour = p.get("hat", "#F5B83D")
    dome = f"M{CX - 25} {CY - 8} C{CX - 26} {CY - 40} {CX + 28} {CY - 40} {CX + 27} {CY - 8} Z"
    out = blob(dome, cap_colour, (CX - 6, CY - 22), 0.84, ellipse_d(CX - 8, CY - 26, 6, 3))
    out += solid(rrect(CX - 28, CY - 12, 60, 7, 3.5), shade(cap_colour, 0.2))
    out.append(line(f"M{CX + 1} {CY - 35} L{CX + 1} {CY - 12}", shade(cap_colour, 0.4), THIN))
    out += solid(rrect(CX + 14, CY - 30, 10, 12, 3), "#6C7A89")
    out += PEN.blob(circle_d(CX + 24, CY - 24, 6), "#FFF3A0", (CX + 22, CY - 26), 0.8)
    out += PEN.spark(CX + 34, CY - 32, 4.5, "#FFF3A0")
    return out


def great_helm(p):
    """A closed helm over the whole face: a cross slit to see through and a plume on top."""
    metal = p.get("metal", "#C7D0DA")
    plume = smooth([(CX + 6, CY - 32), (CX + 6, CY - 48), (CX - 8, CY - 58), (CX - 26, CY - 52), (CX - 12, CY - 40), (CX - 8, CY - 32)])
    out = blob(plume, p["trim"], (CX - 6, CY - 46))
    helm = (f"M{CX - 25} {CY + 12} L{CX - 26} {CY - 14} C{CX - 26} {CY - 38} {CX + 28} {CY - 38} {CX + 28} {CY - 14} "
            f"L{CX + 29} {CY + 10} C{CX + 18} {CY + 18} {CX - 14} {CY + 18} {CX - 25} {CY + 12} Z")
    out += blob(helm, metal, (CX - 8, CY - 14), 0.86, rrect(CX - 18, CY - 28, 6, 30, 3))
    slit = f"M{CX + 2} {CY - 6} L{CX + 28} {CY - 6} M{CX + 16} {CY - 10} L{CX + 16} {CY + 8}"
    out.append(line(slit, "#2A1E2E", 4.4))
    for y in (CY + 6, CY - 20):
        out += solid(circle_d(CX - 16, y, 2), light(metal, 0.3))
    out.append(line(f"M{CX - 6} {CY - 33} L{CX - 6} {CY + 14}", shade(metal, 0.35), THIN))
    return out


def cap(p):
    """A peaked cap worn forward, in the trim colour with a button on top."""
    cloth = p.get("hat", p["trim"])
    crown_d = f"M{CX - 24} {CY - 10} C{CX - 26} {CY - 38} {CX + 24} {CY - 40} {CX + 26} {CY - 12} Z"
    out = blob(crown_d, cloth, (CX - 6, CY - 24), 0.84, ellipse_d(CX - 8, CY - 28, 6, 3))
    peak = f"M{CX + 14} {CY - 16} C{CX + 26} {CY - 20} {CX + 38} {CY - 16} {CX + 42} {CY - 10} C{CX + 30} {CY - 8} {CX + 20} {CY - 10} {CX + 14} {CY - 10} Z"
    out += solid(peak, shade(cloth, 0.2))
    out += solid(circle_d(CX, CY - 36, 3), light(cloth, 0.3))
    return out


def beard(p):
    whiskers = p.get("beard")
    d = poly([(CX - 4, CY + 8), (CX + 12, CY + 16), (CX + 27, CY + 10), (CX + 26, CY + 22), (CX + 20, CY + 26),
              (CX + 16, CY + 34), (CX + 10, CY + 27), (CX + 4, CY + 30), (CX + 2, CY + 22), (CX - 4, CY + 18)])
    out = blob(d, whiskers, (CX + 10, CY + 16))
    tash = f"M{CX + 6} {CY + 15} C{CX + 12} {CY + 9} {CX + 22} {CY + 9} {CX + 29} {CY + 13} C{CX + 22} {CY + 13} {CX + 12} {CY + 15} {CX + 6} {CY + 15} Z"
    out += solid(tash, shade(whiskers, 0.2))
    return out


def eyepatch(p):
    out = [line(f"M{CX - 24} {CY - 14} L{CX + 26} {CY - 2}", "#2A1E2E", 2.6)]
    out += solid(ellipse_d(CX + 17, CY + 2, 6.5, 6), "#2A1E2E")
    return out


def shades(p):
    """Dark glasses across both eyes."""
    d = (f"M{CX + 1} {CY - 6} L{CX + 30} {CY - 6} L{CX + 28} {CY + 3} C{CX + 26} {CY + 7} {CX + 20} {CY + 7} "
         f"{CX + 18} {CY + 2} L{CX + 14} {CY + 2} C{CX + 12} {CY + 7} {CX + 4} {CY + 7} {CX + 2} {CY + 2} Z")
    out = solid(d, "#2A1E2E")
    out.append(line(f"M{CX - 22} {CY - 8} L{CX + 1} {CY - 5}", "#2A1E2E", 2.4))
    out.append(flat(rrect(CX + 20, CY - 4, 6, 2.5, 1.2), "#8AA8C8"))
    return out


def plaster(p):
    """A sticking plaster across the cheek: the mark of a brawler."""
    d = f"M{CX - 6} {CY + 8} L{CX + 5} {CY + 3} L{CX + 7} {CY + 8} L{CX - 4} {CY + 13} Z"
    out = solid(d, "#F4EEDC")
    out.append(line(f"M{CX} {CY + 6} L{CX + 1.5} {CY + 10}", width=1.4))
    return out


def headband(p):
    band = f"M{CX - 25} {CY - 12} C{CX - 10} {CY - 20} {CX + 14} {CY - 20} {CX + 27} {CY - 14} L{CX + 27} {CY - 8} C{CX + 14} {CY - 14} {CX - 10} {CY - 14} {CX - 25} {CY - 6} Z"
    out = solid(band, p["headband"])
    out += blob(poly([(CX - 24, CY - 10), (CX - 40, CY - 4), (CX - 36, CY + 4)]), p["headband"], (CX - 30, CY - 4))
    return out


def boar(p):
    """A wild boar: bristled crest, pointed ears, a flat snout and two tusks."""
    out = blob(poly(spikes(CX - 8, CY - 2, 20, 32, 190, 300, 4)), p["trim"], (CX - 16, CY - 18))
    out += beast({**p, "nose": p.get("nose", "#E8A0A8")}, snout=12, ears="point", brows=True)
    for x in (CX + 2, CX + 6):
        out += [flat(circle_d(x + 26.2, CY - 1, 1.1), "#2A1E2E")]
    for x in (CX + 16, CX + 28):
        tusk = f"M{x} {CY + 8} C{x + 2} {CY} {x + 6} {CY - 4} {x + 8} {CY - 6} C{x + 7} {CY + 2} {x + 5} {CY + 8} {x + 3} {CY + 10} Z"
        out += solid(tusk, "#F4EEDC")
    return out


def wolf(p):
    """A wolf: two pointed ears, a long snout with fangs and a ruff at the cheek."""
    fur_colour = p["skin"]
    out = blob(poly(spikes(CX - 10, CY + 4, 18, 28, 110, 220, 4)), shade(fur_colour, 0.15), (CX - 18, CY + 6))
    out += beast(p, snout=14, ears="point", teeth=True, brows=p.get("angry", False), eye_style=p.get("eye_style", "round"))
    ear = poly([(CX - 4, CY - 18), (CX + 4, CY - 44), (CX + 14, CY - 20)])
    out += blob(ear, fur_colour, (CX + 4, CY - 24))
    out.append(flat(poly([(CX + 1, CY - 21), (CX + 5, CY - 36), (CX + 10, CY - 22)]), p.get("inner", light(fur_colour, 0.4))))
    if p.get("scar"):
        out.append(line(f"M{CX - 4} {CY - 20} L{CX + 4} {CY - 2}", shade(fur_colour, 0.5), 2.2))
    if p.get("gear") == "helmet_plain":
        out += helmet(p, crest=False)
    return out


def hyena(p):
    """The ghoul hyena: round ears, a dark mane down the neck, spots and a grin of teeth."""
    fur_colour = p["skin"]
    out = blob(poly(spikes(CX - 14, CY, 18, 30, 150, 260, 4)), p.get("mane", "#4A3426"), (CX - 18, CY - 6))
    out += blob(ellipse_d(CX - 12, CY - 26, 7, 11), shade(fur_colour, 0.1), (CX - 12, CY - 28))
    out += [flat(ellipse_d(CX - 12, CY - 25, 3.5, 6), p.get("inner", "#8A6A4A"))]
    out += beast(p, snout=13, teeth=True, spots=True, brows=True, eye_style="glow")
    out += blob(ellipse_d(CX + 6, CY - 28, 7, 11), fur_colour, (CX + 6, CY - 30))
    out += [flat(ellipse_d(CX + 6, CY - 27, 3.5, 6), p.get("inner", "#8A6A4A"))]
    out += solid(ellipse_d(CX + 32, CY - 1, 5, 4), "#2A1E2E")
    return out


def lizard(p):
    """The lizard shaman: a fan frill behind the head, slit eyes, no horns."""
    out = blob(poly(spikes(CX - 6, CY - 4, 22, 36, 150, 290, 5)), p["trim"], (CX - 12, CY - 12))
    out += [line(f"M{CX - 6} {CY - 4} L{CX - 6 + 30 * c} {CY - 4 + 30 * s}", shade(p["trim"], 0.4), THIN)
            for c, s in ((-0.9, -0.2), (-0.6, -0.75), (-0.1, -0.95))]
    out += beast(p, snout=12, nose=False, eye_style="slit")
    out += [flat(circle_d(CX + 30, CY - 3, 1.4), "#2A1E2E")]
    out += [flat(circle_d(CX - 8 + i * 8, CY + 2 + (i % 2) * 4, 2.4), shade(p["skin"], 0.25)) for i in range(3)]
    return out


def tribal_mask(p):
    """The chief's wooden mask under a wild mane and a cracked crown."""
    out = blob(poly(spikes(CX, CY - 2, 24, 34, 130, 330, 7)), p.get("hair", "#3A2A20"), (CX - 8, CY - 12))
    out += face(p)
    shape = (f"M{CX - 14} {CY - 24} C{CX} {CY - 32} {CX + 28} {CY - 30} {CX + 28} {CY - 8} "
             f"C{CX + 28} {CY + 12} {CX + 16} {CY + 22} {CX + 8} {CY + 22} C{CX - 6} {CY + 20} {CX - 16} {CY + 4} {CX - 14} {CY - 24} Z")
    wood = p.get("mask_colour", "#C8874A")
    out += blob(shape, wood, (CX + 4, CY - 10), 0.86, ellipse_d(CX, CY - 18, 4, 3))
    for x in (CX + 4, CX + 18):
        out += [flat(ellipse_d(x, CY - 10, 4.5, 3.5), "#2A1E2E"), flat(circle_d(x + 1, CY - 10, 1.6), p.get("eye", "#F5D14A"))]
    out += [line(f"M{CX - 8} {CY - 2} L{CX + 26} {CY - 2}", p["trim"], 3.2),
            line(f"M{CX + 2} {CY + 10} L{CX + 22} {CY + 10}", "#2A1E2E", 2.6)]
    for x in (CX + 6, CX + 12, CX + 18):
        out.append(line(f"M{x} {CY + 7} L{x} {CY + 13}", "#2A1E2E", 1.6))
    out += crown(p, p.get("crown_colour", "#C8A060"), CY - 28)
    out.append(line(f"M{CX + 6} {CY - 40} L{CX + 2} {CY - 32} L{CX + 7} {CY - 26}", "#2A1E2E", 2))
    return out


def sack(p):
    """A stuffed training sack: stitched face, button eyes, straw at the top, tied at the neck."""
    cloth = p["skin"]
    straw = p.get("straw", "#F5D14A")
    out = blob(poly(spikes(CX - 2, CY - 26, 6, 18, 200, 340, 4)), straw, (CX, CY - 36))
    d = smooth([(CX - 22, CY + 10), (CX - 26, CY - 16), (CX - 10, CY - 32), (CX + 14, CY - 32), (CX + 28, CY - 16), (CX + 24, CY + 10), (CX + 2, CY + 16)])
    out += blob(d, cloth, (CX - 6, CY - 12), 0.86, ellipse_d(CX - 10, CY - 18, 6, 3))
    out.append(line(f"M{CX - 14} {CY - 26} L{CX - 10} {CY - 20} M{CX - 18} {CY - 4} L{CX - 12} {CY - 6}", shade(cloth, 0.4), THIN))
    for x, r in ((CX + 6, 4), (CX + 19, 4.6)):
        out += solid(circle_d(x, CY - 10, r), p.get("button", "#4C9BE8"))
        out.append(flat(circle_d(x - 1, CY - 11, 1), "#2A1E2E"))
    stitch = f"M{CX + 4} {CY + 4} Q{CX + 14} {CY + 10} {CX + 24} {CY + 2}"
    out.append(line(stitch, width=2.2))
    for t in (0.2, 0.5, 0.8):
        x = CX + 4 + 20 * t
        out.append(line(f"M{x} {CY + 1 + 3 * t} L{x} {CY + 9 - 2 * t}", width=1.5))
    out += solid(rrect(CX - 14, CY + 10, 30, 6, 3), p["trim"])
    return out


def bull(p):
    """A horned ox: broad horns curving out to the sides, a wide muzzle and a ring through the nose."""
    horn = p.get("horn", "#F4EEDC")
    back = (f"M{CX - 8} {CY - 16} C{CX - 24} {CY - 18} {CX - 38} {CY - 28} {CX - 36} {CY - 46} "
            f"C{CX - 30} {CY - 36} {CX - 18} {CY - 30} {CX - 4} {CY - 28} Z")
    front = (f"M{CX + 10} {CY - 18} C{CX + 26} {CY - 20} {CX + 40} {CY - 30} {CX + 38} {CY - 48} "
             f"C{CX + 32} {CY - 38} {CX + 20} {CY - 32} {CX + 6} {CY - 30} Z")
    out = blob(back, shade(horn, 0.1), (CX - 20, CY - 28))
    out += beast(p, snout=11, nose=True, brows=True)
    out += blob(front, horn, (CX + 22, CY - 30))
    out += blob(poly(spikes(CX + 2, CY - 20, 6, 14, 200, 340, 3)), shade(p["skin"], 0.3), (CX + 2, CY - 26))
    out += [flat(circle_d(CX + 30, CY - 2, 1.4), "#2A1E2E")]
    out.append(PEN.line(circle_d(CX + 30, CY + 6, 4.5), "#2A1E2E", 4.6))
    out.append(PEN.line(circle_d(CX + 30, CY + 6, 4.5), p.get("ring", "#F5B83D"), 2))
    return out


HEADS = {
    "human": human,
    "mantis": mantis,
    "egg": egg,
    "turtle_mage": turtle_mage,
    "dragon": dragon,
    "bucket": bucket,
    "ghost": ghost,
    "fur": fur,
    "rat": rat,
    "snake_hair": snake_hair,
    "goblin": goblin,
    "frog": frog,
    "tree": tree,
    "deer": deer,
    "skull": skull,
    "mummy": mummy,
    "rock": rock,
    "ogre": ogre,
    "mask": mask,
    "boar": boar,
    "bull": bull,
    "wolf": wolf,
    "hyena": hyena,
    "lizard": lizard,
    "tribal_mask": tribal_mask,
    "sack": sack,
    "bear": lambda p: beast(p, snout=9, ears="round", brows=p.get("angry", False)),
}

"""Bodies, arms, legs and weapons of the two-legged figures."""

from kit import PEN, THIN, blob, circle_d, ellipse_d, flat, light, line, poly, rrect, shade, smooth, solid
from svg import star_points

# The body bone is at the hips; the neck is 34 above it and the shoulders 12 to either side, 26 up.
NECK = -34


def torso_d(width_top=30, width_bottom=34, top=NECK - 2, bottom=8):
    ht, hb = width_top / 2, width_bottom / 2
    return (f"M{-ht} {top + 6} C{-ht} {top} {ht} {top} {ht} {top + 6} L{hb} {bottom - 6} "
            f"C{hb} {bottom + 2} {-hb} {bottom + 2} {-hb} {bottom - 6} Z")


def body(p):
    style = p.get("body", "tunic")
    main = p["main"]
    out = []
    if p.get("wings"):
        # A fairy's two small wings on her back, the far one paler.
        for d, colour in (("M-4 -26 C-18 -50 -36 -46 -32 -30 C-30 -22 -16 -20 -4 -22 Z", light(p["wings"], 0.3)),
                          ("M-4 -20 C-22 -22 -32 -8 -24 0 C-16 4 -8 -8 -4 -16 Z", p["wings"])):
            out += [flat(d, colour, opacity="0.85"), line(d, width=THIN)]
        out += PEN.spark(-22, -36, 3.5)
    if p.get("cape"):
        cape = smooth([(-14, NECK + 2), (-26, -4), (-24, 18), (-4, 14), (4, NECK + 4)])
        out += blob(cape, p["cape"], (-16, -10))
    if p.get("shell"):
        shell = ellipse_d(-14, -12, 16, 22)
        out += blob(shell, p["shell"], (-18, -18), 0.84, ellipse_d(-20, -22, 4, 6))
        out.append(line("M-28 -12 L-2 -12 M-14 -32 L-14 8", width=THIN))
    if p.get("quiver"):
        q = rrect(-20, -40, 10, 30, 4)
        out += [line("M-16 -42 L-19 -48 M-13 -42 L-12 -49", width=2.4)]
        out += blob(q, p.get("quiver"), (-16, -30))
    if style == "robe":
        d = f"M-14 {NECK - 1} C-8 {NECK - 4} 8 {NECK - 4} 14 {NECK - 1} L22 14 C12 19 -12 19 -22 14 Z"
        out += blob(d, main, (-6, -12), 0.84, rrect(-9, NECK + 4, 5, 30, 2.5))
        out += solid(f"M-3 {NECK} L3 {NECK} L5 16 L-5 16 Z", p["trim"])
    elif style == "bones":
        out += blob(rrect(-4, NECK, 8, 40, 4), p["skin"], (-2, -16))
        for y in (NECK + 8, NECK + 16, NECK + 24):
            out += solid(rrect(-13, y, 26, 5, 2.5), p["skin"])
        out += solid(rrect(-12, 0, 24, 8, 4), p["trim"])
        return out
    else:
        width = 36 if style == "armor" else 30
        out += blob(torso_d(width - 4, width), main, (-6, -14), 0.84, rrect(-10, NECK + 4, 5, 20, 2.5))
        if style == "armor":
            plate = f"M-12 {NECK + 4} C-6 {NECK} 8 {NECK} 13 {NECK + 4} L11 -10 C4 -6 -4 -6 -11 -10 Z"
            out += blob(plate, p.get("metal", "#B8C2CF"), (-4, -20), 0.84, rrect(-8, NECK + 6, 4, 14, 2))
            out += solid(circle_d(2, -20, 3.6), p["trim"])
        elif style == "wraps":
            for y in (-26, -16, -6):
                out.append(line(f"M-14 {y + 2} Q0 {y - 3} 15 {y + 1}", shade(main, 0.35), 2.0))
        elif style == "fur":
            out += blob(ellipse_d(4, -14, 9, 13), p.get("muzzle", light(main, 0.4)), (2, -16))
        elif style == "bark":
            for x in (-6, 4):
                out.append(line(f"M{x} -30 Q{x + 3} -16 {x - 1} 2", width=THIN))
        else:
            out += solid(f"M-5 {NECK - 1} L5 {NECK - 1} L2 {NECK + 8} L-2 {NECK + 8} Z", p["trim"])
        if p.get("scarf"):
            out += blob(rrect(-14, NECK - 2, 28, 8, 4), p["scarf"], (-4, NECK))
            out += blob(poly([(-10, NECK + 4), (-22, NECK + 16), (-12, NECK + 18)]), p["scarf"], (-12, NECK + 10))
        belt = p.get("belt", shade(p["main"], 0.45) if style != "armor" else "#6B4A32")
        out += solid(rrect(-17, -4, 34, 7, 3.5), belt)
        out += solid(rrect(-3, -5, 7, 9, 2), p.get("buckle", "#F5B83D"))
    return out


def arm(p, back=False):
    sleeve = p.get("sleeve", p["main"])
    hand = p.get("hand", p["skin"])
    if back:
        sleeve, hand = shade(sleeve, 0.18), shade(hand, 0.18)
    out = []
    if p.get("body") == "bones":
        out.append(line("M0 0 L0 20", p["skin"], 5))
    else:
        out += blob(rrect(-5.5, -4, 11, 22, 5.5), sleeve, (-2, 4))
        if p.get("cuff"):
            out += solid(rrect(-6, 13, 12, 5, 2.5), p["cuff"])
    if p.get("claws"):
        out += solid(poly([(-4, 18), (0, 30), (3, 18)]), hand)
    out += blob(circle_d(0, 22, 5.8), hand, (-1, 20))
    if not back and p.get("shield"):
        out += shield(p)
    return out


def shield(p):
    wood = p.get("shield_colour", "#A8743F")
    d = ellipse_d(5, 16, 13, 15)
    out = blob(d, wood, (1, 12), 0.84, ellipse_d(-1, 8, 4, 5))
    out.append(PEN.line(ellipse_d(5, 16, 9, 11), p.get("metal", "#B8C2CF"), 2.4))
    out += solid(circle_d(5, 16, 3.6), p.get("metal", "#B8C2CF"))
    return out


def leg(p, back=False):
    pants = p.get("legs", shade(p["main"], 0.25))
    boot = p.get("boots", "#6B4A32")
    if back:
        pants, boot = shade(pants, 0.18), shade(boot, 0.18)
    out = []
    if p.get("body") == "bones":
        out.append(line("M0 0 L0 26", p["skin"], 5.5))
    else:
        out += blob(rrect(-6, -3, 12, 26, 5), pants, (-2, 6))
    foot = f"M-7 22 C-7 19 4 19 6 22 L12 27 C14 29 13 34 10 34 L-6 34 C-8 34 -8 32 -7 30 Z"
    out += blob(foot, boot, (-2, 26), 0.84, rrect(-3, 23, 6, 3, 1.5))
    return out


# ------------------------------------------------------------- weapons
# The weapon bone is the hand; the weapon rises from the grip at (0, 0).


def sword(p, length=40, width=8):
    blade = p.get("blade", "#DDE6EE")
    d = f"M{-width / 2} -6 L{-width / 2} {-length + 6} L0 {-length} L{width / 2} {-length + 6} L{width / 2} -6 Z"
    out = blob(d, blade, (-2, -length / 2), 0.8, rrect(-width / 2 + 1.5, -length + 8, 2, length - 16, 1))
    out += solid(rrect(-10, -8, 20, 5, 2.5), p.get("guard", "#F5B83D"))
    out += solid(rrect(-2.5, -4, 5, 10, 2.5), "#6B4A32")
    return out


def dagger(p):
    return sword(p, 24, 7)


def axe(p):
    out = [line("M0 8 L0 -44", "#2A1E2E", 8.5), line("M0 8 L0 -44", p.get("haft", "#8A5A3C"), 4.5)]
    head = f"M2 -42 C14 -50 26 -42 26 -26 C20 -28 10 -26 2 -22 Z"
    out += blob(head, p.get("blade", "#C7D0DA"), (8, -34), 0.84, ellipse_d(18, -38, 3, 2))
    out += blob(poly([(-2, -40), (-12, -36), (-2, -28)]), p.get("blade", "#C7D0DA"), (-4, -34))
    return out


def staff(p):
    orb = p.get("orb", "#4C9BE8")
    # Held half way up, so that the orb stands beside the shoulder rather than before the face.
    out = [line("M0 30 L0 -26", "#2A1E2E", 8.5), line("M0 30 L0 -26", p.get("haft", "#8A5A3C"), 4.5)]
    out += PEN.blob(circle_d(0, -32, 9), orb, (-3, -35), 0.8, circle_d(-3, -35, 3))
    out += solid(f"M-7 -26 Q0 -20 7 -26 L5 -22 Q0 -18 -5 -22 Z", p.get("guard", "#F5B83D"))
    out += PEN.spark(9, -42, 4)
    return out


def spear(p):
    out = [line("M0 24 L0 -40", "#2A1E2E", 8), line("M0 24 L0 -40", p.get("haft", "#8A5A3C"), 4)]
    out += blob("M0 -58 L7 -42 L0 -38 L-7 -42 Z", p.get("blade", "#DDE6EE"), (-2, -46))
    out += solid(rrect(-5, -38, 10, 5, 2.5), p["trim"])
    return out


def trident(p):
    out = [line("M0 24 L0 -36", "#2A1E2E", 8), line("M0 24 L0 -36", p.get("haft", "#8A5A3C"), 4)]
    d = "M-12 -50 L-12 -36 L12 -36 L12 -50 L8 -44 L8 -40 L3 -40 L0 -54 L-3 -40 L-8 -40 L-8 -44 Z"
    out += blob(d, p.get("blade", "#F5B83D"), (0, -42))
    return out


def club(p):
    wood = p.get("haft", "#A8743F")
    d = "M-4 4 L-9 -36 C-10 -48 10 -50 10 -38 L4 4 Z"
    out = blob(d, wood, (-2, -28), 0.84, rrect(-6, -40, 3, 20, 1.5))
    if p.get("spiked", True):
        for x, y in ((-10, -34), (10, -32), (-8, -44), (8, -44), (0, -48)):
            out += solid(circle_d(x, y, 2.6), "#DDE6EE")
    out += solid(rrect(-5, -6, 10, 6, 3), "#6B4A32")
    return out


def bow(p):
    wood = p.get("haft", "#A8743F")
    d = "M4 -44 C22 -30 22 10 4 24"
    out = [line(d, "#2A1E2E", 8.5), line(d, wood, 4.5), line("M4 -44 L4 24", "#F4EEDC", 1.6)]
    out += [line("M-8 -10 L26 -10", "#2A1E2E", 4.2), line("M-8 -10 L26 -10", "#F4EEDC", 2)]
    out += solid("M26 -14 L34 -10 L26 -6 Z", p.get("blade", "#DDE6EE"))
    out += solid("M-12 -14 L-6 -10 L-12 -6 L-8 -10 Z", p["trim"])
    return out


def crossbow(p):
    out = blob(rrect(-6, -10, 32, 8, 3), p.get("haft", "#A8743F"), (4, -8))
    d = "M20 -30 C28 -20 28 0 20 10"
    out += [line(d, "#2A1E2E", 8), line(d, p.get("blade", "#6C7A89"), 4), line("M20 -30 L12 -6 L20 10", "#F4EEDC", 1.6)]
    out += solid("M28 -9 L36 -6 L28 -3 Z", p.get("orb", "#F5D14A"))
    return out


def wand(p):
    out = [line("M0 6 L0 -20", "#2A1E2E", 7.5), line("M0 6 L0 -20", p.get("haft", "#8A5A3C"), 3.5)]
    out += PEN.blob(star(0, -26, 9, 4), p.get("orb", "#F5D14A"), (0, -26), 0.78)
    return out


def star(cx, cy, outer, inner):
    return poly(star_points(cx, cy, outer, inner))


def flask(p):
    glass = p.get("orb", "#8CD867")
    d = "M-3 -14 L3 -14 L3 -8 C12 -4 12 10 0 10 C-12 10 -12 -4 -3 -8 Z"
    out = blob(d, glass, (-2, 0), 0.8, ellipse_d(-4, 0, 2, 3))
    out += solid(rrect(-4, -18, 8, 5, 2), "#A8743F")
    out += [flat(circle_d(4, -22, 2.5), glass, opacity="0.8"), flat(circle_d(-2, -28, 1.8), glass, opacity="0.8")]
    return out


def scythe(p):
    out = [line("M0 20 L0 -40", "#2A1E2E", 8), line("M0 20 L0 -40", p.get("haft", "#5E8C3A"), 4)]
    d = "M0 -42 C16 -50 32 -40 36 -24 C26 -34 14 -36 2 -32 Z"
    out += blob(d, p.get("blade", "#DDE6EE"), (10, -38))
    return out


def rock_throw(p):
    return blob(poly([(-8, -2), (-6, -12), (4, -14), (10, -6), (6, 4), (-4, 4)]), p.get("orb", "#9C8E80"), (-2, -6))


def lance(p):
    d = "M-4 6 L0 -58 L4 6 Z"
    out = blob(d, p.get("blade", "#DDE6EE"), (-1, -30), 0.8)
    out += blob(poly([(-10, 6), (10, 6), (6, -4), (-6, -4)]), p.get("guard", "#F5B83D"), (0, 0))
    return out


def hammer(p):
    """A war hammer: a long haft and a heavy square head banded in the trim colour."""
    out = [line("M0 8 L0 -40", "#2A1E2E", 8.5), line("M0 8 L0 -40", p.get("haft", "#8A5A3C"), 4.5)]
    out += blob(rrect(-14, -56, 28, 20, 5), p.get("blade", "#9AA5B1"), (-4, -48), 0.84, rrect(-10, -53, 10, 3, 1.5))
    out += solid(rrect(-4, -58, 8, 24, 3), p["trim"])
    return out


def pickaxe(p):
    out = [line("M0 8 L0 -42", "#2A1E2E", 8.5), line("M0 8 L0 -42", p.get("haft", "#A8743F"), 4.5)]
    head = "M-22 -32 C-12 -46 12 -46 24 -34 L20 -31 C10 -38 -10 -38 -18 -29 Z"
    out += blob(head, p.get("blade", "#9AA5B1"), (0, -40))
    out += solid(rrect(-4, -44, 8, 9, 2.5), p["trim"])
    return out


def anchor(p):
    """A ship's anchor swung as a club: the captain's crew strike with what they carry aboard."""
    metal = p.get("blade", "#6C7A89")
    shaft = "M0 6 L0 -44"
    out = [line(shaft, "#2A1E2E", 9), line(shaft, metal, 5)]
    arms = "M-16 -12 C-16 2 16 2 16 -12"
    out += [line(arms, "#2A1E2E", 9), line(arms, metal, 5)]
    out += solid(poly([(-20, -12), (-12, -16), (-16, -6)]), metal) + solid(poly([(20, -12), (12, -16), (16, -6)]), metal)
    out += solid(rrect(-10, -40, 20, 6, 3), metal)
    out.append(PEN.line(circle_d(0, -49, 5), "#2A1E2E", 7))
    out.append(PEN.line(circle_d(0, -49, 5), metal, 3))
    return out


def pennant(p):
    """A spectator's little flag on a stick."""
    out = [line("M0 10 L0 -40", "#2A1E2E", 6.5), line("M0 10 L0 -40", p.get("haft", "#A8743F"), 3)]
    flag = "M1 -40 L28 -32 L1 -22 Z"
    out += blob(flag, p.get("flag", p["trim"]), (8, -32))
    out += PEN.spark(10, -31, 3.5)
    return out


def katana(p):
    return sword({**p, "guard": p.get("guard", "#2A1E2E")}, 46, 6)


WEAPONS = {
    "sword": sword, "dagger": dagger, "axe": axe, "staff": staff, "spear": spear, "trident": trident,
    "club": club, "bow": bow, "crossbow": crossbow, "wand": wand, "flask": flask, "scythe": scythe,
    "rock": rock_throw, "lance": lance, "hammer": hammer, "pickaxe": pickaxe, "anchor": anchor,
    "pennant": pennant, "katana": katana,
}

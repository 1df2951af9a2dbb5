"""The 42 crafting materials: seven families, each one drawing with a table.

Families: ore lumps, crystals and sand (raw ores), ingots (refined ores),
essence flasks, hides and leather rolls, thread spools and folded cloth. The
row's rank (1 to 7, cheapest first) adds sparkles; its colours and pattern
tell the members apart.
"""

from dataclasses import dataclass

from svg import (
    OUTLINE,
    WHITE,
    Defs,
    Pen,
    about,
    circle_d,
    el,
    ellipse_d,
    group,
    light,
    poly,
    rotate,
    rrect,
    shade,
)
from theme import Picture

SIZE = 128
PEN = Pen(5)


@dataclass(frozen=True)
class Material:
    path: str
    name: str
    family: str
    colour: str
    accent: str
    pattern: str = ""
    rank: int = 1


MATERIALS = [
    # ores and ingots
    Material("Icon/Item/黑铁石", "黑铁石 black iron ore", "ore", "#5E5866", "#9AA4B4", rank=1),
    Material("Icon/Item/精铁", "精铁 refined iron", "ingot", "#A8B0BC", "#6F7886", "plain", 1),
    Material("Icon/青金石", "青金石 lapis ore", "ore", "#3C58A8", "#F5C84B", rank=2),
    Material("Icon/风纹钢", "风纹钢 wind-pattern steel", "ingot", "#7FB8C8", "#E8FAFF", "wind", 3),
    Material("Icon/玄铁精", "玄铁精 dark iron ore", "ore", "#3B3444", "#8E7CC8", rank=3),
    Material("Icon/陨铁", "陨铁 meteoric iron", "ingot", "#6A5A70", "#FF8A3D", "cracks", 5),
    Material("Icon/荧惑晶", "荧惑晶 fire-star crystal", "crystal", "#F0603C", "#5A4A50", rank=4),
    Material("Icon/南明离火精", "南明离火精 fire essence", "flask", "#FF7A2E", "#FFE07A", "flame", 4),
    Material("Icon/天罡砂", "天罡砂 star sand", "sand", "#E8C060", "#FFF3C0", rank=5),
    Material("Icon/九霄雷魄", "九霄雷魄 thunder essence", "flask", "#8A6CF0", "#FFE94A", "bolt", 5),
    Material("Icon/太虚玉髓", "太虚玉髓 void jade ore", "ore", "#E2DCCB", "#5FD3A0", rank=6),
    Material("Icon/空间灵液", "空间灵液 space essence", "flask", "#3CC8D8", "#FFFFFF", "stars", 6),
    Material("Icon/混沌玄晶", "混沌玄晶 chaos crystal", "crystal", "#6A3FA0", "#2E2438", rank=7),
    Material("Icon/鸿蒙之气", "鸿蒙之气 primal breath", "flask", "#F2A8E0", "#FFFFFF", "swirl", 7),
    # hides and leathers
    Material("Icon/粗糙兽皮", "粗糙兽皮 rough hide", "hide", "#A8784A", "#7A5030", "patches", 1),
    Material("Icon/粗制兽皮革", "粗制兽皮革 rough leather", "leather", "#A8784A", "#6B4A33", rank=1),
    Material("Icon/坚韧兽皮", "坚韧兽皮 tough hide", "hide", "#8A5A34", "#5A3A22", "spots", 2),
    Material("Icon/坚韧皮革", "坚韧皮革 tough leather", "leather", "#8A5A34", "#C9A070", rank=2),
    Material("Icon/狂暴兽皮", "狂暴兽皮 wild hide", "hide", "#E88A3C", "#3A2A2E", "stripes", 3),
    Material("Icon/硬化皮革", "硬化皮革 hardened leather", "leather", "#6E4A30", "#B8C2CE", rank=3),
    Material("Icon/灵狐皮", "灵狐皮 spirit fox fur", "hide", "#EEEAF4", "#7FC8F0", "tips", 4),
    Material("Icon/灵狐皮革", "灵狐皮革 spirit fox leather", "leather", "#E6E0EE", "#4C9BE8", rank=4),
    Material("Icon/玄甲兽皮", "玄甲兽皮 dark-plate hide", "hide", "#4E5668", "#8A96AC", "plates", 5),
    Material("Icon/玄甲皮革", "玄甲皮革 dark-plate leather", "leather", "#4E5668", "#A9B4C4", rank=5),
    Material("Icon/妖麟皮", "妖麟皮 fey scale hide", "hide", "#3FA08A", "#B8F0D8", "scales", 6),
    Material("Icon/妖麟革", "妖麟革 fey scale leather", "leather", "#2F8A78", "#F5B83D", rank=6),
    Material("Icon/神兽云皮", "神兽云皮 cloud beast hide", "hide", "#F6F0E0", "#F5B83D", "cloud", 7),
    Material("Icon/云锦天皮", "云锦天皮 cloud brocade leather", "leather", "#F4ECDC", "#F5B83D", rank=7),
    # threads and cloths
    Material("Icon/Item/粗麻", "粗麻 coarse hemp", "thread", "#C8A870", "#8A6A44", rank=1),
    Material("Icon/Item/粗麻布", "粗麻布 coarse hemp cloth", "cloth", "#C8A870", "#8A6A44", "plain", 1),
    Material("Icon/Item/细麻", "细麻 fine hemp", "thread", "#E2CE9C", "#A8884E", rank=2),
    Material("Icon/Item/细麻布", "细麻布 fine linen", "cloth", "#E8D8AC", "#B89A5E", "stripe", 2),
    Material("Icon/Item/蚕丝", "蚕丝 silk thread", "thread", "#F6F2EA", "#C9BFAE", rank=3),
    Material("Icon/云蚕丝", "云蚕丝 cloud silk", "cloth", "#F2F0FA", "#9AB8E8", "cloud", 3),
    Material("Icon/冰蚕丝", "冰蚕丝 ice silk thread", "thread", "#A8E0F8", "#4C9BE8", rank=4),
    Material("Icon/冰蚕锦", "冰蚕锦 ice silk brocade", "cloth", "#8CD4F4", "#FFFFFF", "snow", 4),
    Material("Icon/炎棉", "炎棉 fire cotton", "thread", "#F08050", "#FFD23F", rank=5),
    Material("Icon/炎棉锦", "炎棉锦 fire cotton brocade", "cloth", "#E8604A", "#FFD23F", "flame", 5),
    Material("Icon/天蚕丝", "天蚕丝 heaven silk thread", "thread", "#F5D070", "#FFF3C0", rank=6),
    Material("Icon/天蚕锦", "天蚕锦 heaven silk brocade", "cloth", "#F5C242", "#FFFFFF", "stars", 6),
    Material("Icon/霓裳羽", "霓裳羽 rainbow feather", "feather", "#F0A0D0", "#7FC8F0", rank=7),
    Material("Icon/霓裳仙锦", "霓裳仙锦 rainbow fairy brocade", "cloth", "#F0A0D0", "#7FC8F0", "rainbow", 7),
]


# ----------------------------------------------------------------- trims


def sparkles(rank):
    spots = [(106, 24, 9), (20, 30, 6), (110, 92, 6)]
    count = 0 if rank < 3 else 1 if rank < 5 else 2 if rank < 7 else 3
    return [PEN.spark(x, y, s) for x, y, s in spots[:count]]


def glow(defs, m: Material):
    if m.rank < 7:
        return None
    colour = m.colour if m.family == "crystal" else m.accent
    fill = defs.radial([(0, light(colour, 0.3), 0.8), (0.6, colour, 0.35), (1, colour, 0)])
    return el("circle", cx="64", cy="64", r="62", fill=fill)


def shard(cx, cy, r, colour, turn=0):
    d = poly([(cx, cy - r), (cx + r * 0.6, cy), (cx, cy + r * 0.8), (cx - r * 0.6, cy)])
    return group(PEN.blob(d, colour, (cx - 1, cy - 2), 0.7), transform=rotate(turn, cx, cy))


# ----------------------------------------------------------------- ores

ROCK = "M22 84 Q14 60 32 44 Q40 24 62 24 Q84 18 98 38 Q116 52 110 78 Q108 102 80 106 Q50 112 34 102 Q22 96 22 84 Z"


def ore(m: Material):
    return [
        PEN.ground(64, 110, 48, 8),
        PEN.blob(ROCK, m.colour, (54, 46), 0.86, "M34 52 Q40 34 60 32 Q50 40 44 56 Z"),
        shard(50, 66, 14, m.accent, -20),
        shard(80, 50, 12, m.accent, 25),
        shard(76, 86, 10, m.accent, 10),
    ]


def crystal(m: Material):
    rock = "M18 100 Q18 84 40 82 H88 Q110 84 110 100 Q98 112 64 112 Q30 112 18 100 Z"
    parts = [PEN.ground(64, 112, 50, 7), PEN.blob(rock, m.accent, (56, 88), 0.86)]
    for turn, height, width in ((-40, 58, 13), (38, 54, 13), (0, 80, 16)):
        top = 96 - height
        d = poly([(64 - width, 96), (64 - width, top + 16), (64, top), (64 + width, top + 16), (64 + width, 96)])
        prism = [
            PEN.fill(d, m.colour),
            PEN.fill(poly([(64, top), (64 + width, top + 16), (64 + width, 96), (64, 96)]), shade(m.colour, 0.28)),
            PEN.fill(poly([(64 - width + 4, top + 18), (64 - 2, top + 8), (64 - 2, 90), (64 - width + 4, 90)]), light(m.colour, 0.4)),
            PEN.outline(d),
        ]
        parts.append(group(prism, transform=rotate(turn, 64, 104)))
    return parts


def sand(m: Material):
    mound = "M12 104 Q24 64 64 50 Q104 64 116 104 Q64 114 12 104 Z"
    grains = [(40, 88), (58, 72), (76, 84), (90, 96), (50, 100), (66, 62), (30, 98)]
    parts = [
        PEN.ground(64, 110, 54, 6),
        PEN.blob(mound, m.colour, (58, 70), 0.86, "M34 84 Q44 66 60 60 Q48 72 42 88 Z"),
    ]
    parts += [PEN.fill(circle_d(x, y, 2.6), shade(m.colour, 0.35)) for x, y in grains]
    parts += [PEN.spark(52, 80, 7, m.accent), PEN.spark(80, 70, 5, m.accent)]
    return parts


def ingot(m: Material):
    top = poly([(36, 36), (92, 36), (106, 60), (22, 60)])
    front = poly([(22, 60), (106, 60), (98, 96), (30, 96)])
    whole = poly([(36, 36), (92, 36), (106, 60), (98, 96), (30, 96), (22, 60)])
    parts = [
        PEN.ground(64, 104, 50, 8),
        PEN.fill(front, m.colour),
        PEN.fill(poly([(30, 84), (101, 84), (98, 96), (30, 96)]), shade(m.colour, 0.3)),
        PEN.fill(top, light(m.colour, 0.4)),
        PEN.fill(poly([(42, 42), (60, 42), (50, 54), (34, 54)]), light(m.colour, 0.75)),
        PEN.line("M22 60 H106", shade(m.colour, 0.35), PEN.width * 0.6),
        PEN.outline(whole),
    ]
    if m.pattern == "plain":
        parts.append(PEN.solid(poly([(64, 64), (74, 72), (64, 80), (54, 72)]), shade(m.colour, 0.2)))
    elif m.pattern == "wind":
        swirl = "M36 70 Q52 62 66 70 Q78 76 90 68 M40 80 Q56 74 70 80"
        parts += [PEN.line(swirl, m.accent, PEN.width * 0.9), PEN.line("M52 46 Q64 40 78 46", m.accent, PEN.width * 0.7)]
    elif m.pattern == "cracks":
        crack = "M40 66 L52 74 L48 84 M70 64 L76 72 L88 70 M62 80 L70 88"
        parts += [PEN.line(crack, OUTLINE, PEN.width * 1.4), PEN.line(crack, m.accent, PEN.width * 0.6)]
        parts += [PEN.fill(circle_d(x, y, 2.5), shade(m.colour, 0.45)) for x, y in ((56, 46), (74, 50), (86, 44))]
    return parts


BOTTLE = "M52 22 H76 V42 Q104 54 104 80 Q104 110 64 112 Q24 110 24 80 Q24 54 52 42 Z"
LIQUID = "M26 76 Q64 64 102 76 Q104 108 64 110 Q24 108 26 76 Z"
MOTIFS = {
    "flame": ("M64 70 Q80 82 74 96 Q70 104 64 104 Q54 104 52 94 Q52 84 60 80 Q60 88 64 90 Q68 80 64 70 Z", "fill"),
    "bolt": ("M68 68 L54 88 H64 L58 104 L76 82 H66 Z", "fill"),
    "stars": ("M64 76 L67 85 L76 86 L69 92 L71 101 L64 96 L57 101 L59 92 L52 86 L61 85 Z", "fill"),
    "swirl": ("M52 92 Q52 78 66 78 Q78 78 78 90 Q78 100 66 100 Q58 100 58 92 Q58 86 66 86", "line"),
}


def flask(m: Material):
    motif, kind = MOTIFS[m.pattern]
    glass = "#DCEFF6"
    return [
        PEN.ground(64, 114, 42, 7),
        PEN.fill(BOTTLE, glass, opacity="0.85"),
        PEN.fill(LIQUID, shade(m.colour, 0.25)),
        PEN.fill(LIQUID, m.colour, transform=about(56, 70, 0.86)),
        PEN.fill("M34 82 Q36 66 52 58 L54 62 Q42 70 40 84 Z", WHITE, opacity="0.9"),
        PEN.outline(BOTTLE),
        PEN.solid(motif, m.accent) if kind == "fill" else PEN.line(motif, m.accent, PEN.width * 1.1),
        PEN.blob(rrect(46, 8, 36, 18, 5), "#B8743E", (58, 12), 0.8, rrect(52, 11, 12, 4, 2)),
        PEN.line("M48 40 H80", OUTLINE, PEN.width * 2.2),
        PEN.line("M48 40 H80", m.accent, PEN.width * 0.8),
    ]


# ----------------------------------------------------------------- hides and leathers

PELT = (
    "M40 20 Q64 30 88 20 L96 34 Q110 34 114 48 Q100 56 100 66 Q100 80 112 90 Q108 102 94 100 "
    "L88 112 Q64 102 40 112 L34 100 Q20 102 16 90 Q28 80 28 66 Q28 56 14 48 Q18 34 32 34 Z"
)
HIDE_PATTERNS = {
    "spots": [("ellipse", 48, 50, 7, 5), ("ellipse", 76, 46, 6, 4), ("ellipse", 62, 70, 8, 6), ("ellipse", 46, 86, 6, 4), ("ellipse", 80, 84, 7, 5)],
}


def hide_pattern(m: Material):
    dark = m.accent
    if m.pattern == "patches":
        return [PEN.fill("M44 44 Q54 38 58 48 Q54 56 44 52 Z M72 74 Q84 70 86 80 Q80 88 72 84 Z", dark, opacity="0.6")]
    if m.pattern == "spots":
        return [PEN.fill(ellipse_d(x, y, rx, ry), dark) for _, x, y, rx, ry in HIDE_PATTERNS["spots"]]
    if m.pattern == "stripes":
        d = "M44 36 Q52 46 46 56 M84 36 Q76 46 82 56 M38 70 Q50 74 52 84 M90 70 Q78 74 76 84 M64 40 V52 M64 78 V92"
        return [PEN.line(d, dark, PEN.width * 1.3)]
    if m.pattern == "tips":
        return [
            PEN.fill("M34 34 Q26 40 16 48 Q24 48 30 44 Z M94 34 Q102 40 112 48 Q104 48 98 44 Z", dark),
            PEN.fill("M40 112 L46 100 Q64 94 82 100 L88 112 Q64 102 40 112 Z", dark),
        ]
    if m.pattern == "plates":
        parts = []
        for x, y in ((50, 48), (78, 48), (64, 70), (50, 92), (78, 92)):
            d = poly([(x, y - 10), (x + 9, y - 5), (x + 9, y + 5), (x, y + 10), (x - 9, y + 5), (x - 9, y - 5)])
            parts += [PEN.fill(d, dark), PEN.line(d, shade(m.colour, 0.4), PEN.width * 0.5)]
        return parts
    if m.pattern == "scales":
        d = "M40 50 Q46 42 52 50 Q58 42 64 50 Q70 42 76 50 Q82 42 88 50 M40 68 Q46 60 52 68 Q58 60 64 68 Q70 60 76 68 Q82 60 88 68 M46 86 Q52 78 58 86 Q64 78 70 86 Q76 78 82 86"
        return [PEN.line(d, dark, PEN.width * 0.8)]
    if m.pattern == "cloud":
        d = "M40 60 Q40 48 52 50 Q56 40 66 46 Q76 42 78 54 Q88 56 84 66 H44 Q36 66 40 60 Z"
        return [PEN.solid(d, WHITE), PEN.line("M46 82 Q56 76 64 82 Q72 88 82 82", dark, PEN.width * 0.9)]
    return []


def hide(m: Material):
    return [
        PEN.ground(64, 116, 46, 6),
        PEN.fill(PELT, shade(m.colour, 0.22)),
        PEN.fill(PELT, m.colour, transform=about(62, 62, 0.86)),
        hide_pattern(m),
        PEN.line("M40 38 Q50 30 60 34", light(m.colour, 0.55), PEN.width * 0.9),
        PEN.outline(PELT),
    ]


ROLL = "M24 40 H94 A12 24 0 0 1 94 88 H24 A12 24 0 0 1 24 40 Z"


def leather(m: Material):
    flap = "M22 86 L10 106 H72 L64 86 Z"
    parts = [
        PEN.ground(60, 110, 52, 6),
        PEN.solid(flap, shade(m.colour, 0.12)),
        PEN.fill(ROLL, m.colour),
        PEN.fill("M24 74 H94 V88 H24 A12 14 0 0 1 24 74 Z", shade(m.colour, 0.25)),
        PEN.fill(rrect(22, 46, 66, 6, 3), light(m.colour, 0.45)),
        PEN.outline(ROLL),
        PEN.blob(ellipse_d(94, 64, 12, 24), light(m.colour, 0.2), (92, 58), 0.85),
        PEN.line("M94 64 m-5 0 a5 8 0 1 0 10 0 a7 12 0 1 0 -14 0", shade(m.colour, 0.35), PEN.width * 0.6),
        PEN.solid(rrect(38, 36, 10, 56, 3), m.accent),
        PEN.solid(rrect(66, 36, 10, 56, 3), m.accent),
    ]
    if m.rank >= 3:
        parts += [PEN.solid(rrect(37, 58, 12, 12, 3), "#F5B83D"), PEN.solid(rrect(65, 58, 12, 12, 3), "#F5B83D")]
    return parts


# ----------------------------------------------------------------- threads and cloths


def thread(m: Material):
    wood = "#B8743E"
    body = rrect(38, 30, 52, 68, 10)
    parts = [
        PEN.ground(64, 114, 40, 6),
        PEN.blob(ellipse_d(64, 102, 34, 10), wood, (60, 100), 0.8),
        PEN.fill(body, m.colour),
        PEN.fill(rrect(74, 30, 16, 68, 8), shade(m.colour, 0.22)),
        PEN.fill(rrect(44, 34, 8, 60, 4), light(m.colour, 0.5)),
        PEN.line("M40 44 L88 40 M40 56 L88 52 M40 68 L88 64 M40 80 L88 76", shade(m.colour, 0.3), PEN.width * 0.5),
        PEN.outline(body),
        PEN.blob(ellipse_d(64, 26, 34, 10), light(wood, 0.15), (60, 24), 0.8, ellipse_d(56, 24, 10, 3)),
        PEN.solid(ellipse_d(64, 26, 8, 3), shade(wood, 0.4)),
        PEN.line("M88 70 Q104 78 98 96 Q94 106 106 112", OUTLINE, PEN.width * 1.8),
        PEN.line("M88 70 Q104 78 98 96 Q94 106 106 112", m.colour, PEN.width * 0.7),
    ]
    return parts


def feather(m: Material):
    vane = "M96 10 Q118 40 92 76 Q70 104 36 110 Q40 72 62 44 Q78 22 96 10 Z"
    return [
        PEN.ground(56, 116, 36, 5),
        PEN.fill(vane, m.colour),
        PEN.fill("M96 10 Q118 40 92 76 Q70 104 36 110 Q76 70 96 10 Z", m.accent),
        PEN.fill("M60 52 Q72 34 88 22 Q76 40 66 58 Z", light(m.colour, 0.5)),
        PEN.line("M44 98 Q54 90 58 80 M62 80 Q74 74 80 62 M50 70 L58 74 M74 50 L82 50", shade(m.colour, 0.3), PEN.width * 0.5),
        PEN.outline(vane),
        PEN.line("M20 118 Q60 80 96 12", OUTLINE, PEN.width * 1.6),
        PEN.line("M20 118 Q60 80 96 12", WHITE, PEN.width * 0.5),
    ]


def cloth_pattern(m: Material, y, height):
    a = m.accent
    if m.pattern == "stripe":
        return PEN.line(f"M24 {y + height / 2} H106", a, PEN.width * 0.9)
    if m.pattern == "cloud":
        return PEN.line(f"M40 {y + 18} Q46 {y + 8} 54 {y + 14} Q62 {y + 6} 70 {y + 14} Q78 {y + 8} 84 {y + 18}", a, PEN.width * 0.9)
    if m.pattern == "snow":
        return [PEN.spark(x, y + height / 2, 6, a) for x in (44, 66, 88)]
    if m.pattern == "flame":
        d = f"M40 {y + height - 4} Q44 {y + 6} 50 {y + height - 4} Q58 {y + 4} 64 {y + height - 4} Q72 {y + 6} 78 {y + height - 4} Q86 {y + 4} 92 {y + height - 4}"
        return PEN.line(d, a, PEN.width * 0.9)
    if m.pattern == "stars":
        return [PEN.spark(x, y + height / 2, 6, a) for x in (42, 64, 86)]
    if m.pattern == "rainbow":
        return [
            PEN.line(f"M26 {y + 9} H104", "#F5B83D", PEN.width * 0.8),
            PEN.line(f"M26 {y + 16} H104", "#7FC8F0", PEN.width * 0.8),
            PEN.line(f"M26 {y + 23} H104", "#B57CF0", PEN.width * 0.8),
        ]
    return PEN.line(f"M30 {y + height / 2} H100", shade(m.colour, 0.2), PEN.width * 0.5)


def cloth(m: Material):
    parts = [PEN.ground(64, 112, 52, 6)]
    for y, x0, colour in ((72, 16, shade(m.colour, 0.08)), (42, 22, m.colour)):
        height = 32
        layer = f"M{x0 + 10} {y} H{x0 + 92} V{y + height} H{x0 + 10} Q{x0} {y + height} {x0} {y + height / 2} Q{x0} {y} {x0 + 10} {y} Z"
        parts += [
            PEN.fill(layer, colour),
            PEN.fill(f"M{x0} {y + height / 2} Q{x0} {y + height} {x0 + 10} {y + height} H{x0 + 92} V{y + height - 7} H{x0 + 8} Z", shade(colour, 0.22)),
            PEN.fill(rrect(x0 + 12, y + 4, 60, 5, 2.5), light(colour, 0.5)),
            cloth_pattern(m, y, height),
            PEN.outline(layer),
            PEN.line(f"M{x0 + 10} {y + 4} Q{x0 + 4} {y + height / 2} {x0 + 10} {y + height - 4}", shade(colour, 0.35), PEN.width * 0.5),
        ]
    return parts


DRAW = {
    "ore": ore,
    "crystal": crystal,
    "sand": sand,
    "ingot": ingot,
    "flask": flask,
    "hide": hide,
    "leather": leather,
    "thread": thread,
    "feather": feather,
    "cloth": cloth,
}


def all_pictures():
    pictures = []
    for m in MATERIALS:
        defs = Defs()
        body = [glow(defs, m), DRAW[m.family](m), sparkles(m.rank)]
        pictures.append(Picture(m.path, SIZE, SIZE, body, defs, extra={"what": f"{m.name}: {m.family}"}))
    return pictures

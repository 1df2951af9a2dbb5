"""Item icons (128 × 128): currencies, books and stones, hero talents, relics,
the rarity frames drawn behind item cells, and the six totem stones.
"""

import drawings as draw
from svg import (
    OUTLINE,
    WHITE,
    Defs,
    Pen,
    circle_d,
    ellipse_d,
    group,
    light,
    mix,
    poly,
    rotate,
    rrect,
    shade,
)
from theme import BLUE, GOLD, GREEN, PARCHMENT, RED, Picture

SIZE = 128
PEN = Pen(5)

RARITY = {
    1: ("#5DBB4A", "Uncommon"),
    2: ("#4C9BE8", "Rare"),
    3: ("#A66BE0", "Epic"),
    4: ("#F59A3D", "Legendary"),
    5: ("#E05A4E", "Red"),
}


def icon(path, parts, what, defs=None):
    return Picture(path, SIZE, SIZE, parts, defs, extra={"what": what})


# ----------------------------------------------------------------- pieces


def arrow(pen: Pen, x1, x2, y, shaft="#B8743E", head="#C9D2DE", fletch=WHITE, length_head=22):
    """A horizontal arrow pointing right; turn it with a group."""
    tip = x2
    base = x2 - length_head
    head_d = poly([(tip, y), (base, y - 11), (base + 5, y), (base, y + 11)])
    feather = poly([(x1, y - 12), (x1 + 20, y - 12), (x1 + 30, y), (x1 + 20, y + 12), (x1, y + 12), (x1 + 8, y)])
    return [
        pen.line(f"M{x1 + 4} {y} H{base + 4}", OUTLINE, pen.width * 2.6),
        pen.line(f"M{x1 + 4} {y} H{base + 4}", shaft, pen.width * 1),
        pen.solid(feather, fletch),
        pen.line(f"M{x1 + 8} {y} H{x1 + 26}", shade(fletch, 0.3), pen.width * 0.5),
        pen.blob(head_d, head, (base + 6, y - 3), 0.75),
    ]


def glyph_arrow_up(pen: Pen, cx, cy, size, colour=WHITE):
    d = f"M{cx} {cy - size} L{cx + size} {cy} H{cx + size * 0.45} V{cy + size} H{cx - size * 0.45} V{cy} H{cx - size} Z"
    return pen.solid(d, colour)


def badge(pen: Pen, cx, cy, r, colour, glyph):
    return [pen.blob(circle_d(cx, cy, r), colour, (cx - 3, cy - 3), 0.84), glyph]


STONE = poly([(30, 40), (56, 18), (92, 24), (112, 56), (96, 100), (52, 110), (18, 80)])


def stone(pen: Pen, colour, trim):
    return [
        pen.ground(64, 112, 48, 8),
        pen.fill(STONE, colour),
        pen.fill(poly([(112, 56), (96, 100), (52, 110), (60, 86), (90, 70)]), shade(colour, 0.3)),
        pen.fill(poly([(30, 40), (56, 18), (92, 24), (80, 40), (46, 44)]), light(colour, 0.45)),
        pen.line(
            "M46 44 L80 40 L90 70 L60 86 L40 70 Z M30 40 L46 44 M56 18 L46 44 M92 24 L80 40 M112 56 L90 70 M96 100 L60 86 M52 110 L60 86 M18 80 L40 70",
            shade(colour, 0.45),
            pen.width * 0.5,
        ),
        pen.outline(STONE),
        trim,
    ]


# ----------------------------------------------------------------- currencies, books, stones


def currencies():
    swirl = "M46 64 A20 20 0 0 1 82 52 M82 64 A20 20 0 0 1 46 76"
    return [
        icon("0UI/Icon/icCoin", draw.coin_pile(PEN), "a pile of gold coins"),
        icon(
            "0UI/Icon/icGem",
            [draw.diamond(PEN), PEN.spark(100, 22, 10), PEN.spark(22, 92, 7)],
            "a cut blue diamond",
        ),
        icon(
            "0UI/Icon/jobexp@0",
            [draw.scroll(PEN, ink="#4C9BE8"), badge(PEN, 96, 92, 20, GREEN, glyph_arrow_up(PEN, 96, 92, 11))],
            "an experience scroll with a green level-up badge",
        ),
        icon(
            "0UI/Icon/mine@1",
            stone(PEN, "#F0823C", [glyph_arrow_up(PEN, 64, 62, 16, "#FFE9A0"), PEN.spark(104, 24, 9)]),
            "an orange strengthening stone with an up arrow",
        ),
        icon(
            "0UI/Icon/mine@2",
            stone(
                PEN,
                "#9B6BE0",
                [
                    PEN.line(swirl, OUTLINE, PEN.width * 2.6),
                    PEN.line(swirl, "#E6D8FF", PEN.width * 1.1),
                    PEN.solid(poly([(78, 42), (90, 54), (74, 58)]), "#E6D8FF"),
                    PEN.solid(poly([(50, 86), (38, 74), (54, 70)]), "#E6D8FF"),
                ],
            ),
            "a violet refining stone with turning arrows",
        ),
    ]


# ----------------------------------------------------------------- hero talents

DROP = "M64 8 C76 26 102 54 102 78 C102 100 86 116 64 116 C42 116 26 100 26 78 C26 54 52 26 64 8 Z"


def dragon_blood():
    eye = "M40 78 Q64 54 88 78 Q64 102 40 78 Z"
    return [
        PEN.ground(64, 116, 38, 6),
        PEN.blob(DROP, "#D8343A", (56, 56), 0.84, "M46 52 Q52 36 62 24 L60 40 Q52 50 50 60 Z"),
        PEN.line("M44 104 Q52 96 60 104 M68 104 Q76 96 84 104 M56 96 Q64 88 72 96", shade("#D8343A", 0.45), PEN.width * 0.7),
        PEN.solid(eye, "#FFD23F"),
        PEN.fill("M64 64 Q70 78 64 92 Q58 78 64 64 Z", OUTLINE),
        PEN.fill(ellipse_d(56, 74, 3, 4), WHITE),
    ]


def back_stab():
    slash = "M14 96 Q40 40 110 22 Q56 54 30 108 Z"
    return [
        PEN.fill(slash, "#8A5CD8", opacity="0.85"),
        PEN.fill("M22 96 Q44 52 96 30 Q52 60 32 102 Z", "#C7A8FF", opacity="0.8"),
        group(draw.sword(PEN, "#C9D2DE", "#5A4068", "#3A2A40", "#B57CF0", angle=200), transform="translate(6 -6)"),
    ]


def long_shot():
    bow = "M44 10 Q120 64 44 118"
    return [
        PEN.ground(64, 118, 40, 6),
        PEN.line("M44 10 L44 118", "#F6E7C8", PEN.width * 0.6),
        PEN.line(bow, OUTLINE, PEN.width * 3.4),
        PEN.line(bow, "#B8743E", PEN.width * 1.6),
        PEN.line("M48 16 Q104 64 48 112", light("#B8743E", 0.4), PEN.width * 0.5),
        PEN.solid(rrect(70, 54, 14, 20, 4), "#6B4A33"),
        group(arrow(PEN, 18, 122, 64, head="#F5B83D"), transform=rotate(-8, 64, 64)),
    ]


def far_shot():
    ring = "M92 36 m-26 0 a26 26 0 1 0 52 0 a26 26 0 1 0 -52 0"
    return [
        PEN.ground(64, 118, 40, 6),
        PEN.line(ring, OUTLINE, PEN.width * 2.6),
        PEN.line(ring, RED, PEN.width * 1.1),
        PEN.line("M92 4 V18 M92 54 V68 M60 36 H74 M110 36 H124", OUTLINE, PEN.width * 1.6),
        PEN.line("M8 76 H34 M14 92 H44 M4 108 H26", "#F6E7C8", PEN.width * 0.9),
        group(arrow(PEN, 6, 98, 64, head="#F5B83D", fletch="#4C9BE8"), transform=rotate(-35, 64, 64)),
    ]


def heart_dagger():
    heart = "M64 108 C26 82 16 62 20 44 C24 24 48 20 64 40 C80 20 104 24 108 44 C112 62 102 82 64 108 Z"
    return [
        PEN.ground(64, 116, 38, 6),
        PEN.blob(heart, GREEN, (54, 50), 0.84, ellipse_d(40, 44, 10, 7)),
        PEN.solid("M58 52 H70 V62 H80 V74 H70 V84 H58 V74 H48 V62 H58 Z", WHITE),
        group(draw.sword(PEN, "#E4EAF2", "#3A3044", "#3A2A40", RED, angle=-40), transform="translate(8 0) translate(64 64) scale(0.8) translate(-64 -64)"),
    ]


def golden_bell():
    bell = "M64 14 C86 14 92 34 92 56 C92 80 100 92 110 100 V108 H18 V100 C28 92 36 80 36 56 C36 34 42 14 64 14 Z"
    rays = []
    for angle in range(0, 360, 45):
        rays.append(group([PEN.fill(poly([(60, 2), (68, 2), (64, 14)]), "#FFE9A0")], transform=rotate(angle, 64, 64)))
    return [
        PEN.ground(64, 116, 48, 7),
        rays,
        PEN.blob(bell, GOLD, (56, 40), 0.86, "M48 30 Q52 22 60 20 L56 70 Q48 76 44 82 Q48 60 48 30 Z"),
        PEN.line("M30 92 H98", shade(GOLD, 0.35), PEN.width * 0.8),
        PEN.solid(rrect(56, 4, 16, 14, 6), shade(GOLD, 0.15)),
        PEN.blob(circle_d(64, 108, 9), shade(GOLD, 0.2), (62, 106), 0.8),
    ]


def bandage_escape():
    """A bandage roll unwinding behind it as it dashes off."""
    trail = "M78 50 Q56 40 40 58 Q26 74 8 66 L4 86 Q28 96 44 80 Q58 66 78 80 Z"
    roll = circle_d(84, 64, 30)
    return [
        PEN.ground(70, 110, 46, 6),
        PEN.line("M14 38 H40 M6 104 H36", "#F6E7C8", PEN.width * 1.1),
        PEN.blob(trail, "#F2EFE8", (40, 64), 0.84, shade_colour="#CFC8BE"),
        PEN.line("M20 76 Q34 80 44 70 M52 62 Q62 56 72 62", "#D8D0C4", PEN.width * 0.6),
        PEN.blob(roll, "#F2EFE8", (78, 56), 0.86, ellipse_d(72, 46, 10, 6), "#D0CCC4"),
        PEN.line(circle_d(84, 64, 18), "#D0CCC4", PEN.width * 0.6),
        PEN.solid("M78 50 H90 V58 H98 V70 H90 V78 H78 V70 H70 V58 H78 Z", RED),
    ]


def talents():
    base = "0UI/Icon/Hero/"
    return [
        icon(base + "龙之血脉", dragon_blood(), "a drop of dragon blood with a golden dragon eye"),
        icon(base + "背刺", back_stab(), "a dagger striking down through a violet shadow"),
        icon(base + "远程射击", long_shot(), "a drawn bow with an arrow"),
        icon(base + "超远射击", far_shot(), "an arrow flying into a far crosshair"),
        icon(base + "刺客信条", heart_dagger(), "a dagger across a green healing heart"),
        icon(base + "无畏金身", golden_bell(), "a shining golden bell"),
        icon(base + "逃跑", bandage_escape(), "a bandage roll dashing away"),
    ]


# ----------------------------------------------------------------- relics


def quiver():
    parts = [PEN.ground(64, 116, 34, 6)]
    for shift, reach in ((-13, 4), (0, -4), (13, 6)):
        arrow_parts = arrow(PEN, 10 + reach, 100, 64, head="#B57CF0", fletch="#F6E7C8")
        parts.append(group(arrow_parts, transform=f"translate({shift * 0.97:.1f} {shift * 0.26:.1f}) " + rotate(105, 64, 64)))
    case = [
        PEN.blob(rrect(44, 46, 40, 68, 12), "#5A3F7A", (58, 60), 0.86, rrect(50, 56, 7, 48, 3.5)),
        PEN.solid(rrect(40, 40, 48, 14, 6), GOLD),
        PEN.line("M44 76 H84 M44 96 H84", GOLD, PEN.width * 0.9),
        PEN.solid(circle_d(64, 86, 6), "#B57CF0"),
    ]
    parts.append(group(case, transform=rotate(15, 64, 80)))
    return parts


def heal_shield():
    cross = PEN.solid("M56 40 H72 V54 H86 V70 H72 V84 H56 V70 H42 V54 H56 Z", WHITE)
    return draw.shield(PEN, GREEN, GOLD, rivets=True, emblem=cross)


def refresh_arrow():
    loop = "M30 64 A34 34 0 0 1 92 42 M98 64 A34 34 0 0 1 36 86"
    return [
        PEN.ground(64, 116, 38, 6),
        PEN.line(loop, OUTLINE, PEN.width * 3),
        PEN.line(loop, "#46D6E0", PEN.width * 1.4),
        PEN.solid(poly([(84, 28), (104, 44), (82, 52)]), "#46D6E0"),
        PEN.solid(poly([(44, 100), (24, 84), (46, 76)]), "#46D6E0"),
        group(arrow(PEN, 8, 120, 64, head=GOLD, fletch=RED), transform=rotate(-40, 64, 64)),
    ]


def horn_pendant():
    gem = "M64 44 L90 64 L64 104 L38 64 Z"
    horns = "M40 60 Q18 50 22 26 Q32 46 48 50 Z M88 60 Q110 50 106 26 Q96 46 80 50 Z"
    return [
        PEN.ground(64, 116, 30, 5),
        PEN.line("M30 8 Q64 48 98 8", OUTLINE, PEN.width * 2.2),
        PEN.line("M30 8 Q64 48 98 8", GOLD, PEN.width * 0.8),
        PEN.solid(horns, "#F6E7C8"),
        PEN.blob(gem, GOLD, (60, 60), 0.82, "M64 52 L76 62 L64 62 Z"),
        PEN.blob(poly([(64, 58), (76, 68), (64, 88), (52, 68)]), RED, (62, 66), 0.78),
        PEN.spark(98, 84, 9),
    ]


def relics():
    base = "0UI/Icon/Item/"
    return [
        icon(base + "暗夜之刃三支箭", quiver(), "a violet quiver of three arrows"),
        icon(base + "治疗加护盾", heal_shield(), "a green shield with a white healing cross"),
        icon(base + "狙击箭击杀刷新", refresh_arrow(), "an arrow through a turning refresh ring"),
        icon(base + "野蛮冲撞金身", horn_pendant(), "a golden horned pendant"),
    ]


# ----------------------------------------------------------------- rarity frames


def frame(rarity):
    defs = Defs()
    body = []
    if rarity is None:
        colour = shade(PARCHMENT, 0.22)
        body += [
            PEN.fill(rrect(2, 2, 124, 124, 18), shade(colour, 0.2)),
            PEN.fill(rrect(9, 9, 110, 110, 13), colour),
            PEN.fill(rrect(9, 9, 110, 12, 8), shade(colour, 0.14)),
            PEN.outline(rrect(2, 2, 124, 124, 18)),
        ]
        return Picture("0UI/Fight/#通用弹窗/item_empty", SIZE, SIZE, body, extra={"what": "empty slot frame"})
    colour, name = RARITY[rarity]
    glow = defs.radial([(0, light(colour, 0.62), 1), (0.7, light(colour, 0.2), 1), (1, colour, 1)], 0.5, 0.42, 0.62)
    body += [
        PEN.fill(rrect(2, 2, 124, 124, 18), shade(colour, 0.3)),
        PEN.fill(rrect(2, 2, 124, 118, 18), colour),
        PEN.fill(rrect(10, 10, 108, 104, 12), OUTLINE, opacity="0.5"),
        PEN.fill(rrect(11, 11, 106, 102, 11), glow),
        PEN.fill(rrect(16, 5, 96, 3, 1.5), light(colour, 0.5)),
        PEN.outline(rrect(2, 2, 124, 124, 18)),
    ]
    if rarity >= 4:
        for x, y in ((12, 12), (116, 12), (12, 114), (116, 114)):
            body.append(PEN.blob(poly([(x, y - 8), (x + 8, y), (x, y + 8), (x - 8, y)]), GOLD, (x - 1, y - 2), 0.7))
    return Picture(f"0UI/Fight/#通用弹窗/item@{rarity}", SIZE, SIZE, body, defs, extra={"what": f"{name} frame"})


def frames():
    return [frame(None)] + [frame(rarity) for rarity in RARITY]


# ----------------------------------------------------------------- totems

TABLET = poly([(64, 8), (104, 30), (104, 92), (64, 116), (24, 92), (24, 30)])
FACE = poly([(64, 28), (86, 40), (86, 82), (64, 96), (42, 82), (42, 40)])

TOTEM_GLYPHS = {
    "blade": "M64 34 L71 46 V72 H57 V46 Z M50 74 H78 M64 76 V88",
    "body": "M44 48 L56 40 Q64 48 72 40 L84 48 L78 60 V84 H50 V60 Z",
    "legs": "M50 44 H78 L80 88 H68 L64 60 L60 88 H48 Z",
    "wind": "M46 52 Q64 40 80 52 Q84 60 74 60 M44 66 H80 Q88 70 80 76 M50 80 H70",
    "guard": "M64 38 C72 42 78 42 82 41 C83 62 76 78 64 88 C52 78 45 62 46 41 C50 42 56 42 64 38 Z",
    "gem": "M52 52 Q64 38 76 52 M64 54 L74 64 L64 84 L54 64 Z",
}

TOTEMS = [
    # path, name shown, colour, glyph, what it is for
    ("0UI/Icon/b1", "锋锐铭文", "#E05A4E", "blade", "weapon"),
    ("0UI/Icon/b2", "蓝水晶", "#4C9BE8", "body", "armour"),
    ("0UI/Icon/b3", "金菱石", "#F5B83D", "legs", "legs"),
    ("0UI/Icon/b4", "风灵石", "#5DC9A0", "wind", "shoes"),
    ("0UI/Icon/b5", "玄岩石", "#6E6680", "guard", "off hand"),
    ("0UI/Icon/b6", "紫晶", "#A66BE0", "gem", "necklace"),
]


def totem(path, name, colour, glyph, slot):
    glyph_d = TOTEM_GLYPHS[glyph]
    is_line = glyph in ("blade", "wind", "gem")
    mark = (
        [PEN.line(glyph_d, OUTLINE, PEN.width * 2.4), PEN.line(glyph_d, light(colour, 0.7), PEN.width * 1.0)]
        if is_line
        else PEN.solid(glyph_d, light(colour, 0.7))
    )
    body = [
        PEN.ground(64, 116, 42, 7),
        PEN.fill(TABLET, colour),
        PEN.fill(poly([(64, 8), (104, 30), (104, 92), (64, 116)]), shade(colour, 0.25)),
        PEN.fill(poly([(64, 8), (24, 30), (42, 40), (64, 28)]), light(colour, 0.45)),
        PEN.fill(FACE, shade(colour, 0.35)),
        PEN.line(FACE, shade(colour, 0.55), PEN.width * 0.6),
        PEN.outline(TABLET),
        mark,
        PEN.spark(100, 20, 8),
    ]
    return Picture(path, SIZE, SIZE, body, extra={"what": f"totem stone {name}: {slot} rune"})


def totems():
    return [totem(*row) for row in TOTEMS]


# ----------------------------------------------------------------- rarity bars and totem plates

BAR_W, BAR_H = 256, 28
PLATE_W, PLATE_H = 288, 100
RUNE_PEN = Pen(4)


def rarity_bar(rarity):
    """The strip across the top of an information panel, in the rarity's colour."""
    colour, name = RARITY[rarity]
    body = [
        RUNE_PEN.fill(rrect(2, 2, BAR_W - 4, BAR_H - 4, 10), shade(colour, 0.25)),
        RUNE_PEN.fill(rrect(2, 2, BAR_W - 4, BAR_H - 8, 10), colour),
        RUNE_PEN.fill(rrect(14, 6, BAR_W - 28, 4, 2), light(colour, 0.5)),
        RUNE_PEN.outline(rrect(2, 2, BAR_W - 4, BAR_H - 4, 10)),
    ]
    for x in (BAR_W / 2 - 24, BAR_W / 2, BAR_W / 2 + 24):
        body.append(RUNE_PEN.fill(poly([(x, 8), (x + 6, 14), (x, 20), (x - 6, 14)]), light(colour, 0.7)))
    return Picture(f"0UI/Fight/#通用弹窗/品质条@{rarity}", BAR_W, BAR_H, body, extra={"what": f"{name} rarity bar"})


def totem_plate(rarity):
    """The wide plate behind a totem's stone in the totem panel: a carved slab in the rarity's colour."""
    defs = Defs()
    colour, name = RARITY[rarity]
    glow = defs.radial([(0, light(colour, 0.55), 1), (0.75, colour, 1), (1, shade(colour, 0.2), 1)], 0.5, 0.5, 0.6)
    body = [
        RUNE_PEN.fill(rrect(2, 2, PLATE_W - 4, PLATE_H - 4, 18), shade(colour, 0.35)),
        RUNE_PEN.fill(rrect(2, 2, PLATE_W - 4, PLATE_H - 10, 18), glow),
        RUNE_PEN.fill(rrect(20, 6, PLATE_W - 40, 4, 2), light(colour, 0.5)),
        RUNE_PEN.line(f"M24 {PLATE_H / 2} H{PLATE_W / 2 - 60} M{PLATE_W / 2 + 60} {PLATE_H / 2} H{PLATE_W - 24}",
                      shade(colour, 0.4), 4),
        RUNE_PEN.outline(rrect(2, 2, PLATE_W - 4, PLATE_H - 4, 18)),
    ]
    for x in (16, PLATE_W - 16):
        body.append(RUNE_PEN.blob(poly([(x, 42), (x + 8, 50), (x, 58), (x - 8, 50)]), GOLD, (x - 1, 48), 0.7))
    return Picture(f"0UI/Fight/#102-4 铭文/品质大@{rarity}", PLATE_W, PLATE_H, body, defs,
                   extra={"what": f"{name} totem plate"})


def rune_slot():
    """An empty place of a totem list: a hollow stone socket."""
    hole = poly([(32, 6), (54, 18), (54, 46), (32, 58), (10, 46), (10, 18)])
    inner = poly([(32, 16), (45, 23), (45, 41), (32, 48), (19, 41), (19, 23)])
    body = [
        RUNE_PEN.fill(hole, shade(PARCHMENT, 0.3)),
        RUNE_PEN.fill(inner, shade(PARCHMENT, 0.5)),
        RUNE_PEN.line(inner, shade(PARCHMENT, 0.65), 2),
        RUNE_PEN.outline(hole),
    ]
    return Picture("0UI/Fight/#102-4 铭文/bgRuneSlot@1", 64, 64, body, extra={"what": "empty totem place"})


def bars_and_plates():
    return [rarity_bar(r) for r in RARITY] + [totem_plate(r) for r in RARITY] + [rune_slot()]


def all_pictures():
    return currencies() + talents() + relics() + frames() + totems() + bars_and_plates()


__all__ = ["all_pictures", "mix", "BLUE"]

"""The 48 gear icons: one drawing per slot, the tier as colour and trim.

A gear icon's path is "0UI/GearItem/eq" + tier digit + "0" + slot digit. Tiers
climb from wood and cloth to divine white and gold; from tier 3 pieces carry a
gem and rivets, from tier 6 an engraved pattern, at 7 and 8 a glow.
"""

from dataclasses import dataclass

import drawings as draw
from svg import (
    OUTLINE,
    group,
    rotate,
    WHITE,
    Defs,
    Pen,
    circle_d,
    el,
    ellipse_d,
    light,
    poly,
    rrect,
    shade,
)
from theme import Picture

SIZE = 128
PEN = Pen(5)


@dataclass(frozen=True)
class Tier:
    metal: str  # the body of weapons, shields and plates
    cloth: str  # the body of armour, legs and shoes
    trim: str
    gem: str = None
    glow: str = None
    pattern: bool = False


TIERS = {
    1: Tier(metal="#C08850", cloth="#D8C49A", trim="#7A5030"),
    2: Tier(metal="#D89A58", cloth="#B07848", trim="#6B4A33"),
    3: Tier(metal="#B8C2CE", cloth="#9AA6B4", trim="#6F7886", gem="#4C9BE8"),
    4: Tier(metal="#7F9CC8", cloth="#7F9CC8", trim="#4A5E86", gem="#5FD0E8"),
    5: Tier(metal="#DDE4EE", cloth="#C9D2DE", trim="#9A6CD8", gem="#B57CF0"),
    6: Tier(metal="#E0625A", cloth="#C8483C", trim="#F5B83D", gem="#FFE07A", pattern=True),
    7: Tier(metal="#F5C242", cloth="#F5C242", trim="#FBF3DC", gem="#E05A4E", glow="#FFD86A", pattern=True),
    8: Tier(metal="#F4F2FF", cloth="#EEF0FA", trim="#F5B83D", gem="#4FE0F0", glow="#9EF2FF", pattern=True),
}

# The ring has its own metals and stones, named by its tier: plain, copper,
# silver, blue, diamond, red, blue diamond, jewel.
RING_METAL = {1: "#B89A78", 2: "#D9844A", 3: "#D4DCE6", 4: "#D4DCE6", 5: "#F5C242", 6: "#F5C242", 7: "#E8ECF4", 8: "#F5C242"}
RING_STONE = {4: "#4C9BE8", 5: "#DFF6FF", 6: "#E0404A", 7: "#5AB8F0", 8: "#F07AD0"}

SLOTS = {1: "main hand", 2: "armour", 3: "legs", 4: "shoes", 5: "off hand", 6: "ring"}
NAMES = {
    1: ("木槌", "短炮", "短刃", "重斧", "巨锤", "长剑", "利刃", "金刃"),
    5: ("木盾", "皮盾", "铁盾", "石盾", "钢盾", "纹盾", "金盾", "圣盾"),
    6: ("圆戒", "铜戒", "银戒", "蓝戒", "钻戒", "红戒", "蓝钻戒", "宝钻戒"),
    2: ("布甲", "皮甲", "轻甲", "重铠", "板甲", "精铠", "圣铠", "神铠"),
    3: ("布裤", "皮裤", "轻裤", "重裤", "板裤", "精裤", "圣裤", "神裤"),
    4: ("布鞋", "皮靴", "轻靴", "重靴", "板靴", "精靴", "圣靴", "神靴"),
}


def glow(defs: Defs, tier: Tier):
    if not tier.glow:
        return None
    fill = defs.radial([(0, tier.glow, 0.9), (0.6, tier.glow, 0.45), (1, tier.glow, 0)])
    return el("circle", cx="64", cy="62", r="62", fill=fill)


def sparkles(tier_no):
    if tier_no < 5:
        return []
    spots = [(104, 22, 9), (22, 40, 6), (108, 96, 6)]
    return [PEN.spark(x, y, s) for x, y, s in spots[: tier_no - 4 if tier_no < 8 else 3]]


def gem(tier: Tier, cx, cy, r):
    if not tier.gem:
        return None
    d = poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)])
    return PEN.blob(d, tier.gem, (cx - r * 0.2, cy - r * 0.3), 0.7)


def rivets(tier_no, tier: Tier, spots):
    if tier_no < 3:
        return []
    return [PEN.solid(circle_d(x, y, 3.2), light(tier.trim, 0.3)) for x, y in spots]


# ----------------------------------------------------------------- the six slots


# The main hand's head follows its name: mallet, axe and hammer on a haft,
# blades of growing length on a hilt.
MAIN_HAND_HEADS = {1: "mallet", 2: "blade", 3: "blade", 4: "axe", 5: "hammer", 6: "blade", 7: "blade", 8: "blade"}
HAFT_WOOD = "#9A6A40"


def hafted(head, tier: Tier):
    haft_colour = HAFT_WOOD if head == "mallet" else shade(tier.trim, 0.3)
    haft = rrect(58, 30, 12, 92, 5)
    parts = [
        PEN.fill(haft, haft_colour),
        PEN.fill(rrect(64, 30, 6, 92, 3), shade(haft_colour, 0.25)),
        PEN.outline(haft),
        PEN.line("M58 100 H70 M58 108 H70", shade(haft_colour, 0.4), PEN.width * 0.5),
    ]
    if head == "axe":
        blade = "M70 16 Q102 6 110 30 Q114 52 100 70 Q92 56 70 56 Z"
        parts += [
            PEN.blob(blade, tier.metal, (84, 30), 0.84, "M76 20 Q96 14 102 28 L80 30 Z"),
            PEN.solid(poly([(58, 24), (40, 34), (58, 46)]), shade(tier.metal, 0.1)),
            PEN.solid(rrect(54, 18, 20, 40, 5), tier.trim),
        ]
    else:
        wood = head == "mallet"
        colour = "#C08850" if wood else tier.metal
        block = rrect(26, 10, 76, 40, 16 if wood else 8)
        parts += [PEN.blob(block, colour, (52, 20), 0.86, rrect(34, 15, 40, 6, 3))]
        if wood:
            parts.append(PEN.line("M40 14 V46 M88 14 V46", shade(colour, 0.3), PEN.width * 0.6))
        else:
            parts += [PEN.solid(rrect(34, 8, 10, 44, 3), tier.trim), PEN.solid(rrect(84, 8, 10, 44, 3), tier.trim)]
    if tier.gem:
        parts.append(gem(tier, 64, 30, 7))
    parts.append(PEN.blob(circle_d(64, 122, 7), tier.trim, (62, 120), 0.8))
    turned = group(parts, transform=rotate(45, 64, 64) + " translate(64 64) scale(0.92) translate(-64 -64)")
    return [PEN.ground(60, 116, 36, 7), turned]


def main_hand(tier_no, tier: Tier):
    head = MAIN_HAND_HEADS[tier_no]
    if head != "blade":
        return hafted(head, tier)
    grip = shade(tier.trim, 0.4) if tier_no > 2 else draw.LEATHER
    length = 0.86 if tier_no <= 3 else 1.0
    return draw.sword(PEN, tier.metal, tier.trim, grip, tier.gem, size=length)


def off_hand(tier_no, tier: Tier):
    emblem = None
    if tier.pattern:
        emblem = PEN.line("M44 46 L64 60 L84 46 M48 74 L64 86 L80 74", tier.trim, PEN.width * 0.9)
    elif tier_no >= 3:
        emblem = PEN.line("M64 30 V98 M36 54 H92", shade(tier.metal, 0.3), PEN.width * 0.8)
    return draw.shield(PEN, tier.metal, tier.trim, boss=tier.gem or (tier.trim if tier_no > 1 else None), rivets=tier_no >= 3, emblem=emblem)


ARMOUR = "M36 30 L50 20 Q64 34 78 20 L92 30 L96 62 L90 104 Q64 114 38 104 L32 62 Z"


def armour(tier_no, tier: Tier):
    body = tier.cloth
    parts = [
        PEN.ground(64, 114, 44, 7),
        PEN.fill(ARMOUR, body),
        PEN.fill("M64 30 Q72 28 78 20 L92 30 L96 62 L90 104 Q78 110 64 111 Z", shade(body, 0.2)),
        PEN.fill("M42 36 L50 30 L48 92 L42 96 Z", light(body, 0.45)),
        PEN.outline(ARMOUR),
        PEN.solid("M50 20 Q64 42 78 20 Q64 28 50 20 Z", shade(body, 0.55)),
    ]
    if tier_no >= 3:
        parts.append(PEN.line("M64 40 V82", shade(body, 0.4), PEN.width * 0.6))
    if tier.pattern:
        parts.append(PEN.line("M44 50 L64 62 L84 50 M46 66 L64 76 L82 66", tier.trim, PEN.width * 0.9))
    parts += [
        PEN.blob(ellipse_d(32, 36, 16, 12), tier.trim, (28, 32), 0.8),
        PEN.blob(ellipse_d(96, 36, 16, 12), tier.trim, (92, 32), 0.8),
        PEN.solid(rrect(34, 84, 60, 11, 4), tier.trim),
        PEN.solid(rrect(57, 82, 14, 15, 3), "#F5B83D" if tier_no > 1 else shade(tier.trim, 0.3)),
        gem(tier, 64, 56, 8),
        rivets(tier_no, tier, ((26, 36), (102, 36))),
    ]
    return parts


LEGS = "M34 24 H94 L98 106 H70 L64 58 L58 106 H30 Z"


def legs(tier_no, tier: Tier):
    body = tier.cloth
    parts = [
        PEN.ground(64, 112, 44, 7),
        PEN.fill(LEGS, body),
        PEN.fill("M82 24 H94 L98 106 H86 Z", shade(body, 0.22)),
        PEN.fill("M58 106 L64 58 L64 70 L63 106 Z", shade(body, 0.22)),
        PEN.fill("M38 34 H44 L40 100 H35 Z", light(body, 0.45)),
        PEN.outline(LEGS),
        PEN.solid(rrect(30, 18, 68, 15, 5), tier.trim),
        PEN.solid(rrect(56, 17, 16, 17, 3), "#F5B83D" if tier_no > 1 else shade(tier.trim, 0.3)),
        PEN.solid("M30 96 H58 L57 106 H30 Z", shade(tier.trim, 0.1)),
        PEN.solid("M70 106 L69 96 H97 L98 106 Z", shade(tier.trim, 0.1)),
    ]
    if tier_no >= 3:
        parts += [
            PEN.blob(circle_d(45, 70, 9), tier.trim, (43, 67), 0.78),
            PEN.blob(circle_d(83, 70, 9), tier.trim, (81, 67), 0.78),
        ]
    if tier.pattern:
        parts.append(PEN.line("M38 46 L48 52 L58 46 M70 46 L80 52 L90 46", tier.trim, PEN.width * 0.8))
    parts.append(gem(tier, 64, 25, 6))
    return parts


BOOT = "M42 14 H80 V64 L100 74 Q114 80 112 98 V104 H30 V90 Q30 80 42 74 Z"


def shoes(tier_no, tier: Tier):
    body = tier.cloth
    parts = [
        PEN.ground(70, 112, 46, 7),
        PEN.blob(BOOT, body, (58, 40), 0.88, "M50 24 H58 V70 L50 76 Z"),
    ]
    if tier_no >= 3:
        parts.append(PEN.solid("M86 68 Q112 78 112 98 H90 Q92 82 86 68 Z", tier.trim))
    if tier.pattern:
        parts.append(PEN.line("M48 34 H74 M48 44 H74", tier.trim, PEN.width * 0.8))
    if tier_no >= 3:
        parts += [
            PEN.solid(rrect(40, 52, 42, 10, 3), shade(tier.trim, 0.15)),
            PEN.solid(rrect(56, 50, 12, 14, 3), "#F5B83D"),
        ]
    parts += [
        PEN.solid("M26 96 H116 V104 Q116 109 111 109 H62 V104 H50 V109 H31 Q26 109 26 104 Z", shade(tier.trim, 0.25)),
        PEN.blob(rrect(36, 8, 50, 17, 6), tier.trim, (50, 12), 0.8),
        gem(tier, 61, 16, 6),
    ]
    return parts


def ring(tier_no, tier: Tier):
    metal = RING_METAL[tier_no]
    stone = RING_STONE.get(tier_no)
    band = ellipse_d(64, 80, 36, 26)
    parts = [
        PEN.ground(64, 114, 40, 6),
        PEN.line(band, OUTLINE, 14 + PEN.width * 2),
        PEN.line(band, metal, 14),
        PEN.line("M34 92 Q64 112 94 92", shade(metal, 0.3), 6),
        PEN.line("M36 70 Q44 58 58 55", light(metal, 0.6), 3.5),
    ]
    if stone:
        setting = poly([(46, 50), (82, 50), (76, 62), (52, 62)])
        top = poly([(64, 16), (86, 38), (64, 60), (42, 38)])
        parts += [
            PEN.solid(setting, shade(metal, 0.15)),
            PEN.fill(top, stone),
            PEN.fill(poly([(64, 16), (86, 38), (64, 38)]), light(stone, 0.3)),
            PEN.fill(poly([(64, 60), (86, 38), (64, 38)]), shade(stone, 0.3)),
            PEN.fill(poly([(52, 30), (58, 24), (56, 36)]), WHITE),
            PEN.outline(top),
        ]
    else:
        plate = ellipse_d(64, 52, 20, 12)
        parts.append(PEN.blob(plate, metal, (60, 48), 0.8, ellipse_d(58, 48, 7, 3)))
        if tier_no >= 2:
            parts.append(PEN.fill(poly([(64, 45), (70, 52), (64, 59), (58, 52)]), shade(metal, 0.35)))
    return parts


DRAW = {1: main_hand, 2: armour, 3: legs, 4: shoes, 5: off_hand, 6: ring}


def all_pictures():
    pictures = []
    for slot, drawing in DRAW.items():
        for tier_no, tier in TIERS.items():
            defs = Defs()
            body = [glow(defs, tier), drawing(tier_no, tier), sparkles(tier_no)]
            name = NAMES[slot][tier_no - 1]
            pictures.append(
                Picture(
                    f"0UI/GearItem/eq{tier_no}0{slot}",
                    SIZE,
                    SIZE,
                    body,
                    defs,
                    extra={"what": f"{SLOTS[slot]}, tier {tier_no} ({name})"},
                )
            )
    return pictures

"""The shop tab's pictures: the ground of an offer cell by rarity, and the icon of
the ads-watched counter.

An offer cell's ground is a light card with a coloured rim in the rarity's
colour, so that the dark ink of the title and the price reads on it.
"""

from svg import Pen, group, light, rrect, shade
from theme import OUTLINE, PARCHMENT, Picture

PEN = Pen(5)
CELL_W = 208
CELL_H = 200

# rarity index, rim colour, what it is for
RIMS = [
    (1, "#8FB36B", "common and uncommon offers"),
    (2, "#4C9BE8", "rare offers"),
    (3, "#A66BE0", "epic offers"),
    (4, "#F59A3D", "legendary offers and hero shards"),
    (5, "#E05A4E", "red offers"),
]


def item_box(index, rim, what):
    body = [
        PEN.fill(rrect(4, 8, CELL_W - 8, CELL_H - 8, 24), OUTLINE, opacity="0.22"),
        PEN.fill(rrect(2, 2, CELL_W - 4, CELL_H - 8, 24), shade(rim, 0.2)),
        PEN.fill(rrect(2, 2, CELL_W - 4, CELL_H - 14, 24), rim),
        PEN.fill(rrect(12, 12, CELL_W - 24, CELL_H - 34, 16), light(PARCHMENT, 0.3)),
        PEN.fill(rrect(12, 12, CELL_W - 24, 40, 16), light(rim, 0.55)),
        PEN.line(rrect(2, 2, CELL_W - 4, CELL_H - 8, 24), OUTLINE),
    ]
    return Picture(f"0UI/UI/#101商店/itemBox@{index}", CELL_W, CELL_H, body, extra={"what": f"offer cell ground: {what}"})


def ad_icon():
    pen = Pen(8)
    screen = rrect(14, 26, 100, 72, 14)
    play = "M54 44 L82 62 L54 80 Z"
    parts = [
        pen.ground(64, 116, 40, 7),
        pen.line("M44 12 L60 26 M84 12 L68 26", OUTLINE),
        pen.fill(screen, "#3F6FA8"),
        pen.fill(rrect(22, 34, 84, 56, 8), "#4C9BE8"),
        pen.fill(rrect(26, 38, 34, 14, 6), light("#4C9BE8", 0.5)),
        pen.outline(screen),
        pen.fill("M40 98 H88 L84 110 H44 Z", shade("#4A3426", 0.1)),
        pen.outline("M40 98 H88 L84 110 H44 Z"),
    ] + pen.solid(play, "#F5B83D")
    return Picture("0UI/UI/#通用弹窗/ic_AD", 64, 64, [group(parts, transform="scale(0.5)")],
                   extra={"what": "a small screen with a play sign: ads watched"})


def all_pictures():
    return [item_box(*rim) for rim in RIMS] + [ad_icon()]

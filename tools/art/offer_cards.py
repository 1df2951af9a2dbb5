"""The campaign's offer cards: the two card faces and the kind marks.

A card face is parchment with a coloured crown: wood for units, blue for skill
cards. The kind marks (64 x 64) sit in a card's corner and say what it gives;
the two buff pictures (128 x 128) are the large icon of a blessing card.
"""

import drawings as draw
from svg import OUTLINE, Pen, group, light, rrect, shade
from theme import BLUE, GOLD, GREEN, PARCHMENT, RED, WOOD, Picture

PEN = Pen(4)
MARK_PEN = Pen(8)
CARD_W = 160
CARD_H = 240


def card_face(path, crown):
    edge = shade(PARCHMENT, 0.16)
    body = [
        PEN.fill(rrect(4, 8, CARD_W - 8, CARD_H - 10, 20), OUTLINE, opacity="0.22"),
        PEN.fill(rrect(2, 2, CARD_W - 4, CARD_H - 8, 20), edge),
        PEN.fill(rrect(6, 5, CARD_W - 12, CARD_H - 18, 16), PARCHMENT),
        PEN.fill(rrect(6, 5, CARD_W - 12, 30, 14), crown),
        PEN.fill(rrect(6, 28, CARD_W - 12, 7, 0), shade(crown, 0.25)),
        PEN.fill(rrect(18, 9, CARD_W - 36, 5, 2.5), light(crown, 0.45)),
        PEN.line(rrect(14, 44, CARD_W - 28, CARD_H - 68, 10), shade(PARCHMENT, 0.08), 2),
        PEN.outline(rrect(2, 2, CARD_W - 4, CARD_H - 8, 20)),
    ]
    return Picture(path, CARD_W, CARD_H, body, insets=(32, 48, 32, 40))


def mark(name, parts):
    return Picture(f"0UI/Fight/{name}", 64, 64, [group(parts, transform="scale(0.5)")])


def badge(colour, glyph):
    """A round coin of the kind's colour with a glyph on it."""
    return [
        MARK_PEN.ground(64, 118, 40, 7),
        MARK_PEN.blob("M64 8 A54 54 0 1 0 64 116 A54 54 0 1 0 64 8 Z", colour, (56, 52), 0.86),
        group(glyph, transform="translate(64 62) scale(0.6) translate(-64 -64)"),
    ]


def arrow_up(colour):
    d = "M64 14 L108 62 H82 V110 H46 V62 H20 Z"
    return MARK_PEN.blob(d, colour, (60, 50), 0.84)


def three_shields():
    return [
        group(draw.shield(MARK_PEN, RED, GOLD), transform="translate(12 20) scale(0.62)"),
        group(draw.shield(MARK_PEN, RED, GOLD), transform="translate(68 20) scale(0.62)"),
        group(draw.shield(MARK_PEN, BLUE, GOLD, boss=GOLD), transform="translate(32 34) scale(0.72)"),
    ]


EYE_SHAPE = "M8 64 C28 30 100 30 120 64 C100 98 28 98 8 64 Z"
LID_LINE = "M8 56 C28 84 100 84 120 56"


def open_eye():
    """The deployment's look button: an open eye, to look over at the enemy line-up."""
    return [
        f'<ellipse cx="64" cy="112" rx="36" ry="6" fill="{OUTLINE}" opacity="0.22"/>',
        f'<path d="{EYE_SHAPE}" fill="{PARCHMENT}"/>',
        '<path d="M20 66 C40 90 88 90 108 66 C88 84 40 84 20 66 Z" fill="#D9C39A"/>',
        f'<circle cx="64" cy="64" r="24" fill="{BLUE}"/>',
        '<circle cx="64" cy="68" r="20" fill="#2F6FB0"/>',
        f'<circle cx="64" cy="64" r="11" fill="{OUTLINE}"/>',
        '<circle cx="55" cy="55" r="6" fill="#FFFFFF"/>',
        f'<path d="{EYE_SHAPE}" fill="none" stroke="{OUTLINE}" stroke-width="8" stroke-linejoin="round"/>',
    ]


def closed_eye():
    """The same button while looking: a closed eye with its lashes, to look back at the own side."""
    return [
        f'<ellipse cx="64" cy="112" rx="36" ry="6" fill="{OUTLINE}" opacity="0.22"/>',
        f'<path d="{LID_LINE} C100 100 28 100 8 56 Z" fill="{PARCHMENT}"/>',
        f'<path d="{LID_LINE}" fill="none" stroke="{OUTLINE}" stroke-width="8" stroke-linecap="round"/>',
        f'<path d="M30 76 L20 92 M52 82 L48 100 M76 82 L80 100 M98 76 L108 92" fill="none" stroke="{OUTLINE}" '
        'stroke-width="8" stroke-linecap="round"/>',
    ]


def all_pictures():
    return [
        card_face("0UI/UI/局内选项/card@0", WOOD),
        card_face("0UI/UI/局内选项/card@1", BLUE),
        mark("ic_cardtype_skill", badge(BLUE, draw.scroll(MARK_PEN, ink=RED))),
        mark("ic_cardtype_group", badge(GREEN, three_shields())),
        mark("ic_cardtype_hero", badge(GOLD, draw.star(MARK_PEN, RED))),
        mark("ic_cardtype_buff", badge(RED, arrow_up(GREEN))),
        Picture("0UI/Fight/ic_buff_image", 128, 128, draw.sword(MARK_PEN, gem=RED)),
        Picture("0UI/Fight/ic_buff_hp", 128, 128, draw.heart(MARK_PEN)),
        Picture("0UI/Fight/ic_01_look", 128, 128, open_eye(), extra={"what": "open eye: look at the enemy line-up"}),
        Picture(
            "0UI/Fight/ic_02_nolook", 128, 128, closed_eye(), extra={"what": "closed eye: look back at the own side"}
        ),
    ]

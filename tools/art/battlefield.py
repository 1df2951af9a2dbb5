#!/usr/bin/env python3
"""Pictures of the battlefield: damage digits, the overhead bar, the speech
bubble and two stand-in fighters for figure-less units.

    tools/art/battlefield.py     write them under assets/pictures/
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svg import OUTLINE, Pen, document, light, poly, rrect, shade, write, circle_d, ellipse_d  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "pictures"))

DIGIT_W, DIGIT_H = 60, 80
DIGIT_FACE = "#FFD447"

# The strokes of each digit in a 60 × 80 box, drawn as thick rounded lines.
DIGITS = {
    "0": "M30 14 C14 14 14 30 14 40 C14 50 14 66 30 66 C46 66 46 50 46 40 C46 30 46 14 30 14 Z",
    "1": "M22 22 L32 14 L32 66",
    "2": "M15 25 C17 13 43 11 44 27 C45 39 28 48 15 66 L46 66",
    "3": "M16 18 C30 10 46 14 44 28 C43 36 34 39 27 39 C36 39 46 43 45 54 C44 68 24 70 14 62",
    "4": "M38 66 L38 14 L14 50 L48 50",
    "5": "M44 14 L18 14 L16 37 C24 32 44 31 45 49 C46 66 24 70 14 61",
    "6": "M42 16 C30 11 15 20 15 44 C15 60 22 66 30 66 C40 66 45 58 45 50 C45 40 38 35 30 35 C22 35 16 40 15 46",
    "7": "M14 14 L46 14 L26 66",
    "8": "M30 39 C20 39 16 33 16 26 C16 18 22 13 30 13 C38 13 44 18 44 26 C44 33 40 39 30 39 C19 39 14 45 14 53 "
    "C14 61 21 67 30 67 C39 67 46 61 46 53 C46 45 41 39 30 39 Z",
    "9": "M45 34 C44 40 38 45 30 45 C22 45 15 40 15 30 C15 20 22 14 30 14 C39 14 45 20 45 34 C45 56 36 66 18 64",
}


def digit(char):
    d = DIGITS[char]
    pen = Pen(4)
    body = [
        pen.line(d, OUTLINE, 22),
        pen.line(d, shade(DIGIT_FACE, 0.35), 12, transform="translate(0 2)"),
        pen.line(d, DIGIT_FACE, 11),
        pen.line(d, light(DIGIT_FACE, 0.7), 3, transform="translate(-1.5 -2.5)"),
    ]
    return f"0UI/UI/#伤害数字/{char}", DIGIT_W, DIGIT_H, body


def bar_fill(path, colour):
    pen = Pen(4)
    d = rrect(2, 2, 96, 16, 7)
    body = [
        pen.fill(d, shade(colour, 0.25)),
        pen.fill(rrect(2, 2, 96, 11, 6), colour),
        pen.fill(rrect(8, 4, 84, 3, 1.5), light(colour, 0.55)),
    ]
    return path, 100, 20, body


def bar_background():
    pen = Pen(4)
    d = rrect(2, 2, 104, 20, 9)
    return "0UI/UI/HPBar/hpbg", 108, 24, [pen.fill(d, "#3A2A32"), pen.outline(d)]


def stun_icon():
    pen = Pen(2.5)
    body = []
    for cx, cy, r in ((14, 22, 12), (34, 13, 10), (52, 23, 11)):
        from svg import star_points

        d = poly(star_points(cx, cy, r, r * 0.45))
        body += pen.solid(d, "#FFE066")
    return "0UI/UI/HPBar/skel_眩晕", 64, 36, body


def chat_bubble():
    pen = Pen(5)
    d = rrect(4, 4, 232, 84, 30) + " M40 86 L30 112 L72 86 Z"
    body = [pen.fill(d, "#FFF6E2"), pen.fill(rrect(14, 10, 212, 14, 7), "#FFFFFF"), pen.outline(d)]
    return "0UI/UI/chat_bubble", 240, 120, body


def fighter(path, cloth, trim):
    """A round-headed fighter with a short blade, facing right, feet at the bottom middle."""
    pen = Pen(5)
    skin = "#F2C29B"
    body = [pen.ground(64, 150, 40, 9)]
    body += pen.blob(rrect(38, 84, 52, 58, 20), cloth, (56, 96), highlight=rrect(46, 90, 14, 26, 7))
    body += pen.solid(rrect(36, 116, 56, 10, 5), trim)
    body += pen.blob(circle_d(64, 60, 34), skin, (54, 50), highlight=ellipse_d(52, 46, 9, 6))
    body += pen.solid(ellipse_d(74, 58, 4, 6), OUTLINE)
    body += pen.solid(ellipse_d(88, 58, 4, 6), OUTLINE)
    body += pen.blob("M30 52 C30 20 98 16 100 46 C86 36 50 34 30 52 Z", cloth, (60, 34))
    body += pen.solid("M96 96 L120 72 L126 78 L102 102 Z", "#D9E2EC")
    body += pen.solid(rrect(88, 96, 18, 8, 4), trim)
    return path, 128, 160, body


def ground():
    """A quiet meadow for the demo field: two greens, a few tufts and stones."""
    pen = Pen(4)
    base = "#7FA65A"
    body = [pen.fill(rrect(0, 0, 400, 220, 0), base)]
    for x, y, rx, ry in ((60, 40, 70, 22), (300, 70, 90, 26), (150, 170, 110, 28), (350, 190, 60, 18)):
        body.append(pen.fill(ellipse_d(x, y, rx, ry), shade(base, 0.12)))
    for x, y in ((40, 120), (120, 60), (210, 110), (280, 150), (360, 40), (90, 190), (330, 120), (190, 30)):
        body.append(pen.line(f"M{x} {y} L{x - 4} {y - 10} M{x} {y} L{x} {y - 12} M{x} {y} L{x + 4} {y - 10}",
                             shade(base, 0.3), 2.5))
    for x, y, r in ((250, 60, 6), (70, 160, 5), (370, 140, 7)):
        body.append(pen.fill(ellipse_d(x, y + 2, r * 1.6, r), shade(base, 0.25)))
        body.append(pen.fill(ellipse_d(x, y, r * 1.5, r), "#B8B2A6"))
    return "0UI/UI/Battlefield/ground", 400, 220, body


def side_ring():
    """The ring under a fighting unit, drawn white so that the game tints it in its side's colour; a thick band in
    the outline, over a faint disc, so that the colour reads round small figures."""
    pen = Pen(4)
    ring = ellipse_d(64, 24, 54, 16)
    body = [
        pen.fill(ring, "#FFFFFF", **{"fill-opacity": "0.28"}),
        pen.line(ring, OUTLINE, 17),
        pen.line(ring, "#FFFFFF", 10),
    ]
    return "units/side_ring", 128, 48, body


def pictures():
    out = [digit(c) for c in "0123456789"]
    out.append(bar_fill("0UI/UI/HPBar/img_expbar", "#5BC85B"))
    out.append(bar_fill("0UI/UI/HPBar/img_expbar@4", "#E05A4E"))
    out.append(bar_fill("0UI/UI/HPBar/img_shield", "#E8EEF4"))
    out.append(bar_fill("0UI/UI/HPBar/img_stun", "#F5B83D"))
    out.append(bar_background())
    out.append(stun_icon())
    out.append(chat_bubble())
    out.append(ground())
    out.append(side_ring())
    out.append(fighter("0UI/UI/Battlefield/fighter_blue", "#4C9BE8", "#F5B83D"))
    out.append(fighter("0UI/UI/Battlefield/fighter_red", "#E05A4E", "#4A3426"))
    return out


def main():
    for path, width, height, body in pictures():
        write(ROOT, path, document(width, height, body))
    print(f"{len(pictures())} pictures written")


if __name__ == "__main__":
    if "--help" in sys.argv[1:] or "-h" in sys.argv[1:]:
        print(__doc__.strip())
        sys.exit(0)
    main()

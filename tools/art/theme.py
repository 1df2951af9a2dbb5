"""The widget theme: panels, buttons, bars, toggles and the small icons.

Each maker returns a Picture. Pictures that stretch carry their nine-slice
insets (left, top, right, bottom), which docs/art.md lists for the widgets.
"""

from dataclasses import dataclass, field

from svg import (
    OUTLINE,
    Defs,
    Pen,
    circle_d,
    el,
    ellipse_d,
    group,
    light,
    mix,
    num,
    poly,
    rrect,
    shade,
)

PARCHMENT = "#F6E7C8"
WOOD = "#4A3426"
GOLD = "#F5B83D"
BLUE = "#4C9BE8"
RED = "#E05A4E"
GREY = "#A9A3B0"
GREEN = "#6CC24A"
OFF = "#CBC4BC"

UI_OUTLINE = 4
PEN = Pen(UI_OUTLINE)


@dataclass
class Picture:
    path: str
    width: int
    height: int
    body: list
    defs: Defs = None
    insets: tuple = None
    note: str = ""
    extra: dict = field(default_factory=dict)


# ----------------------------------------------------------------- panels


def parchment_panel():
    size = 128
    edge = shade(PARCHMENT, 0.16)
    body = [
        PEN.fill(rrect(4, 8, 120, 118, 22), OUTLINE, opacity="0.22"),
        PEN.fill(rrect(2, 2, 124, 120, 22), edge),
        PEN.fill(rrect(6, 5, 116, 108, 18), PARCHMENT),
        PEN.fill(rrect(14, 9, 100, 5, 2.5), light(PARCHMENT, 0.6)),
        PEN.line(rrect(14, 16, 100, 90, 12), mix(PARCHMENT, edge, 0.8), 2),
        PEN.outline(rrect(2, 2, 124, 120, 22)),
    ]
    return Picture("ui/panel_parchment", size, size, body, insets=(32, 32, 32, 36))


def wood_panel():
    size = 128
    frame = mix(WOOD, "#8A6040", 0.45)
    grain = shade(frame, 0.18)
    studs = []
    for x, y in ((15, 15), (113, 15), (15, 109), (113, 109)):
        studs += PEN.blob(circle_d(x, y, 5), GOLD, (x - 1.5, y - 1.5), 0.7)
    body = [
        PEN.fill(rrect(4, 8, 120, 118, 20), OUTLINE, opacity="0.25"),
        PEN.fill(rrect(2, 2, 124, 120, 20), shade(frame, 0.3)),
        PEN.fill(rrect(2, 2, 124, 114, 20), frame),
        PEN.line("M30 10 H98 M34 116 H94", grain, 2),
        PEN.line("M9 34 V88 M119 34 V88", grain, 2),
        PEN.fill(rrect(24, 24, 80, 76, 8), OUTLINE),
        PEN.fill(rrect(26, 26, 76, 72, 7), WOOD),
        PEN.fill(rrect(26, 26, 76, 6, 3), shade(WOOD, 0.35)),
        PEN.outline(rrect(2, 2, 124, 120, 20)),
        studs,
    ]
    return Picture("ui/panel_wood", size, size, body, insets=(36, 36, 36, 40))


def overlay_panel():
    body = [el("path", d=rrect(0, 0, 64, 64, 16), fill=OUTLINE, opacity="0.72")]
    return Picture("ui/panel_overlay", 64, 64, body, insets=(20, 20, 20, 20))


def title_ribbon():
    w, h = 384, 112
    base = "#D2553F"
    dark = shade(base, 0.3)
    deep = shade(base, 0.5)
    left_tail = poly([(6, 40), (72, 40), (72, 100), (6, 100), (24, 70)])
    right_tail = poly([(w - 6, 40), (w - 72, 40), (w - 72, 100), (w - 6, 100), (w - 24, 70)])
    left_fold = poly([(52, 84), (72, 84), (72, 100)])
    right_fold = poly([(w - 52, 84), (w - 72, 84), (w - 72, 100)])
    band = rrect(48, 12, w - 96, 72, 10)
    body = [
        PEN.fill(rrect(52, 22, w - 104, 72, 12), OUTLINE, opacity="0.2"),
        PEN.solid(left_tail, dark),
        PEN.solid(right_tail, dark),
        PEN.solid(left_fold, deep),
        PEN.solid(right_fold, deep),
        PEN.fill(band, shade(base, 0.22)),
        PEN.fill(rrect(48, 12, w - 96, 62, 10), base),
        PEN.fill(rrect(62, 20, w - 124, 8, 4), light(base, 0.45)),
        PEN.line(f"M58 78 H{w - 58}", shade(base, 0.4), 2),
        PEN.outline(band),
    ]
    return Picture("ui/ribbon_title", w, h, body, insets=(88, 28, 88, 40))


# ----------------------------------------------------------------- buttons

BUTTON_W = 192
BUTTON_H = 104


def button_body(colour, pressed, disabled=False):
    """A chunky button: a face on a lip; pressed, the face sinks onto the lip."""
    w = BUTTON_W
    outer = rrect(2, 2, w - 4, 92, 26)
    if disabled:
        face = rrect(2, 2, w - 4, 86, 26)
        shine = None
        shadow = rrect(4, 8, w - 8, 90, 26)
    elif pressed:
        face = rrect(2, 10, w - 4, 80, 26)
        shine = rrect(18, 18, w - 36, 10, 5)
        shadow = rrect(4, 6, w - 8, 90, 26)
    else:
        face = rrect(2, 2, w - 4, 80, 26)
        shine = rrect(18, 10, w - 36, 14, 7)
        shadow = rrect(4, 10, w - 8, 92, 26)
    lip = shade(colour, 0.42 if pressed else 0.3)
    face_colour = shade(colour, 0.08) if pressed else colour
    return [
        PEN.fill(shadow, OUTLINE, opacity="0.14" if pressed or disabled else "0.24"),
        PEN.fill(outer, lip),
        PEN.fill(face, face_colour),
        PEN.fill(shine, light(colour, 0.5)) if shine else None,
        PEN.outline(outer),
    ]


BUTTON_COLOURS = {"gold": GOLD, "blue": BLUE, "red": RED, "grey": GREY}
BUTTON_INSETS = (32, 32, 32, 40)


def buttons():
    pictures = []
    for name, colour in BUTTON_COLOURS.items():
        for pressed in (False, True):
            suffix = "_pressed" if pressed else ""
            pictures.append(
                Picture(
                    f"ui/button_{name}{suffix}",
                    BUTTON_W,
                    BUTTON_H,
                    button_body(colour, pressed),
                    insets=BUTTON_INSETS,
                    note="label centre 42 from the top" if not pressed else "label centre 50 from the top",
                )
            )
    pictures.append(
        Picture(
            "ui/button_disabled",
            BUTTON_W,
            BUTTON_H,
            button_body(OFF, False, True),
            insets=BUTTON_INSETS,
            note="label centre 45 from the top; label in #8A8178",
        )
    )
    return pictures


def round_button(path, colour, glyph, pressed=False):
    """A round 80 × 88 button: the close and back buttons."""
    sink = 6 if pressed else 0
    face = circle_d(40, 38 + sink, 35)
    lip = circle_d(40, 44, 35)
    body = [
        el("ellipse", cx="40", cy="52", rx="34", ry="32", fill=OUTLINE, opacity="0.22"),
        PEN.line(lip, OUTLINE, UI_OUTLINE * 2),
        PEN.line(face, OUTLINE, UI_OUTLINE * 2),
        PEN.fill(lip, shade(colour, 0.35)),
        PEN.fill(face, colour),
        PEN.fill(ellipse_d(40, 18 + sink, 20, 8), light(colour, 0.5)),
        group(glyph, transform=f"translate(0 {sink})"),
    ]
    return Picture(path, 80, 88, body)


def cross_glyph():
    d = "M27 25 L53 51 M53 25 L27 51"
    return [PEN.line(d, OUTLINE, 17), PEN.line(d, "#FFFFFF", 9)]


def back_glyph():
    d = "M49 38 H28 M38 26 L26 38 L38 50"
    return [PEN.line(d, OUTLINE, 17), PEN.line(d, "#FFFFFF", 9)]


# ----------------------------------------------------------------- bars


def slider_track():
    d = rrect(2, 4, 60, 24, 12)
    body = [
        PEN.fill(d, shade(WOOD, 0.2)),
        PEN.fill(rrect(6, 7, 52, 6, 3), shade(WOOD, 0.5)),
        PEN.outline(d),
    ]
    return Picture("ui/slider_track", 64, 32, body, insets=(16, 14, 16, 14))


def slider_fill():
    d = rrect(2, 4, 60, 24, 12)
    body = [
        PEN.fill(d, shade(GOLD, 0.25)),
        PEN.fill(rrect(2, 4, 60, 19, 10), GOLD),
        PEN.fill(rrect(10, 8, 44, 5, 2.5), light(GOLD, 0.55)),
        PEN.outline(d),
    ]
    return Picture("ui/slider_fill", 64, 32, body, insets=(16, 14, 16, 14))


def slider_knob():
    d = circle_d(28, 26, 22)
    body = [
        PEN.ground(28, 50, 20, 5),
        PEN.blob(d, PARCHMENT, (24, 20), 0.82, ellipse_d(22, 16, 9, 5), shade(PARCHMENT, 0.25)),
        PEN.fill(circle_d(28, 26, 8), GOLD),
        PEN.line(circle_d(28, 26, 8), width=3),
    ]
    return Picture("ui/slider_knob", 56, 56, body)


def progress_frame():
    d = rrect(2, 2, 156, 36, 18)
    body = [
        PEN.fill(d, shade(WOOD, 0.15)),
        PEN.fill(rrect(8, 6, 144, 7, 3.5), shade(WOOD, 0.5)),
        PEN.outline(d),
    ]
    return Picture(
        "ui/progress_frame",
        160,
        40,
        body,
        insets=(20, 18, 20, 18),
        note="the fill goes 4 px inside the frame",
    )


def progress_fill(path, colour):
    d = rrect(0, 0, 152, 32, 16)
    body = [
        PEN.fill(d, shade(colour, 0.22)),
        PEN.fill(rrect(0, 0, 152, 25, 12.5), colour),
        PEN.fill(rrect(10, 5, 132, 6, 3), light(colour, 0.5)),
    ]
    return Picture(path, 152, 32, body, insets=(16, 12, 16, 8))


def toggle(on):
    track = rrect(4, 6, 112, 52, 26)
    colour = GREEN if on else shade(OFF, 0.12)
    knob_x = 88 if on else 32
    knob = circle_d(knob_x, 30, 21)
    body = [
        PEN.ground(60, 58, 54, 5),
        PEN.fill(track, shade(colour, 0.25)),
        PEN.fill(rrect(4, 12, 112, 46, 23), colour),
        PEN.outline(track),
        PEN.blob(knob, PARCHMENT, (knob_x - 4, 24), 0.84, ellipse_d(knob_x - 6, 20, 9, 5), shade(PARCHMENT, 0.22)),
    ]
    return Picture("ui/toggle_on" if on else "ui/toggle_off", 120, 64, body)


def check_box():
    d = rrect(4, 4, 48, 48, 12)
    body = [
        PEN.fill(d, "#FFF8EA"),
        PEN.fill(rrect(4, 4, 48, 10, 6), shade(PARCHMENT, 0.18)),
        PEN.outline(d),
    ]
    return Picture("ui/check_box", 56, 56, body)


def check_mark():
    d = "M12 30 L24 42 L46 14"
    body = [
        PEN.line(d, OUTLINE, 18),
        PEN.line(d, shade(GREEN, 0.2), 10),
        PEN.line("M12 28 L24 40 L46 12", GREEN, 7),
    ]
    return Picture("ui/check_mark", 56, 56, body)


def dropdown_arrow():
    d = "M6 10 H26 Q28 10 27 12 L17.5 24 Q16 26 14.5 24 L5 12 Q4 10 6 10 Z"
    body = [PEN.fill(d, shade(GOLD, 0.15)), PEN.fill("M8 11 H24 L16 21 Z", GOLD), PEN.line(d, width=3)]
    return Picture("ui/dropdown_arrow", 32, 32, body)


def input_field():
    d = rrect(2, 2, 92, 60, 14)
    body = [
        PEN.fill(d, "#FFF9EE"),
        PEN.fill(rrect(2, 2, 92, 10, 8), shade(PARCHMENT, 0.18)),
        PEN.outline(d),
    ]
    return Picture("ui/input_field", 96, 64, body, insets=(20, 20, 20, 20))


def scrollbar_thumb():
    d = rrect(2, 2, 20, 68, 10)
    colour = mix(WOOD, "#B08060", 0.55)
    body = [
        PEN.fill(d, shade(colour, 0.25)),
        PEN.fill(rrect(2, 2, 16, 68, 8), colour),
        PEN.fill(rrect(6, 8, 5, 22, 2.5), light(colour, 0.45)),
        PEN.outline(d),
    ]
    return Picture("ui/scrollbar_thumb", 24, 72, body, insets=(12, 16, 12, 16))


def scrollbar_track():
    d = rrect(4, 2, 16, 68, 8)
    body = [PEN.fill(d, WOOD, opacity="0.45")]
    return Picture("ui/scrollbar_track", 24, 72, body, insets=(12, 16, 12, 16))


def tab(on):
    w, h = 168, 80
    if on:
        d = f"M2 {h} V26 Q2 4 24 4 H{w - 24} Q{w - 2} 4 {w - 2} 26 V{h}"
        body = [
            PEN.fill(d + " Z", PARCHMENT),
            PEN.fill(rrect(18, 10, w - 36, 6, 3), light(PARCHMENT, 0.6)),
            PEN.outline(d),
        ]
    else:
        colour = shade(PARCHMENT, 0.2)
        d = f"M6 {h - 4} V34 Q6 14 26 14 H{w - 26} Q{w - 6} 14 {w - 6} 34 V{h - 4}"
        body = [
            PEN.fill(d + " Z", colour),
            PEN.fill(rrect(6, h - 14, w - 12, 10, 0), shade(colour, 0.15)),
            PEN.outline(d + " Z"),
        ]
    name = "ui/tab_on" if on else "ui/tab_off"
    return Picture(name, w, h, body, insets=(28, 30, 28, 18))


def badge_new():
    d = circle_d(18, 18, 13)
    body = PEN.blob(d, RED, (15, 14), 0.8, ellipse_d(14, 12, 5, 3))
    return Picture("ui/badge_new", 36, 36, body)


def lock():
    shackle = "M20 32 V22 Q20 8 32 8 Q44 8 44 22 V32"
    box = rrect(10, 28, 44, 32, 8)
    keyhole = "M32 37 m-5 0 a5 5 0 1 0 10 0 a5 5 0 1 0 -10 0 M30 40 L29 50 H35 L34 40 Z"
    body = [
        PEN.ground(32, 60, 22, 3),
        PEN.line(shackle, OUTLINE, 13),
        PEN.line(shackle, "#B8C0CC", 5),
        PEN.blob(box, GOLD, (24, 30), 0.84, rrect(15, 32, 20, 5, 2.5)),
        PEN.fill(keyhole, OUTLINE),
    ]
    return Picture("ui/lock", 64, 64, body)


def panels():
    return [parchment_panel(), wood_panel(), overlay_panel(), title_ribbon()]


def controls():
    return [
        slider_track(),
        slider_fill(),
        slider_knob(),
        toggle(True),
        toggle(False),
        check_box(),
        check_mark(),
        dropdown_arrow(),
        input_field(),
        scrollbar_thumb(),
        scrollbar_track(),
        tab(True),
        tab(False),
        badge_new(),
        progress_frame(),
        progress_fill("ui/progress_fill", GREEN),
        progress_fill("ui/progress_fill_blue", BLUE),
        lock(),
        round_button("ui/button_close", RED, cross_glyph()),
        round_button("ui/button_close_pressed", RED, cross_glyph(), True),
        round_button("ui/button_back", BLUE, back_glyph()),
        round_button("ui/button_back_pressed", BLUE, back_glyph(), True),
    ]


def all_pictures():
    return panels() + buttons() + controls()


__all__ = ["Picture", "all_pictures", "num"]

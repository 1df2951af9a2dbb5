#!/usr/bin/env python3
"""Makes docs/pictures/style-sample.png, the reference sheet of the art style.

Top: a mock chest dialog built from the theme the way the widgets use it
(nine-slice panels, a ribbon title, item cells, gold and blue buttons, bars).
Bottom: a labelled sheet of the theme pieces and a dozen icons on their
rarity frames. Everything is rendered with the game's own SVG loader.

    tools/art/style_sample.py [OUT.png]
"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PICTURES = os.path.join(ROOT, "assets", "pictures")
TOOL = os.path.join(ROOT, "build", "art", "svg_render")
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
OUTLINE = "#2A1E2E"

sys.path.insert(0, HERE)
import make_art  # noqa: E402

INSETS = {picture.path: picture.insets for picture in make_art.makers() if picture.insets}

CELLS = [
    ("0UI/Icon/icCoin", 2),
    ("0UI/Icon/icGem", 2),
    ("0UI/Icon/jobexp@0", 1),
    ("0UI/GearItem/eq601", 3),
    ("0UI/GearItem/eq705", 4),
    ("0UI/GearItem/eq806", 5),
    ("0UI/Icon/Hero/龙之血脉", 4),
    ("0UI/Icon/b4", 1),
]
SHEET_ICONS = CELLS + [
    ("0UI/Icon/mine@1", 2),
    ("Icon/荧惑晶", 1),
    ("Icon/妖麟皮", 1),
    ("Icon/九霄雷魄", 1),
    ("0UI/GearItem/eq304", 2),
    ("0UI/Icon/Item/暗夜之刃三支箭", 3),
]
SHEET_THEME = [
    "ui/button_gold",
    "ui/button_gold_pressed",
    "ui/button_blue",
    "ui/button_blue_pressed",
    "ui/button_red",
    "ui/button_grey",
    "ui/button_disabled",
    "ui/panel_parchment",
    "ui/panel_wood",
    "ui/ribbon_title",
    "ui/tab_on",
    "ui/tab_off",
    "ui/toggle_on",
    "ui/toggle_off",
    "ui/slider_knob",
    "ui/check_mark",
    "ui/lock",
    "ui/badge_new",
    "ui/button_close",
    "ui/button_back",
    "ui/icon/coin",
    "ui/icon/diamond",
    "ui/icon/energy",
    "ui/icon/heart",
    "ui/icon/star",
    "ui/icon/settings",
    "ui/icon/chest",
    "ui/icon/speed_x2",
]


def run(*args):
    subprocess.run([str(a) for a in args], check=True)


def ensure_tool():
    source = os.path.join(HERE, "svg_render.c")
    if os.path.exists(TOOL) and os.path.getmtime(TOOL) >= os.path.getmtime(source):
        return
    os.makedirs(os.path.dirname(TOOL), exist_ok=True)
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "SDL2_image"], check=True, capture_output=True, text=True).stdout.split()
    run("gcc", "-O2", "-o", TOOL, source, *flags)


class Renderer:
    def __init__(self, work):
        self.work = work
        self.count = 0

    def png(self, resource, scale=1.0):
        self.count += 1
        out = os.path.join(self.work, f"r{self.count:03d}.png")
        run(TOOL, os.path.join(PICTURES, resource + ".svg"), out, scale)
        return out

    def nine_slice(self, resource, width, height, scale=1.0):
        """Stretches a picture to width × height keeping its insets, as the widgets do."""
        src = self.png(resource, scale)
        left, top, right, bottom = (round(v * scale) for v in INSETS[resource])
        size = subprocess.run(["identify", "-format", "%w %h", src], check=True, capture_output=True, text=True).stdout
        sw, sh = (int(v) for v in size.split())
        cols = [(0, left, 0, left), (left, sw - left - right, left, width - left - right), (sw - right, right, width - right, right)]
        rows = [(0, top, 0, top), (top, sh - top - bottom, top, height - top - bottom), (sh - bottom, bottom, height - bottom, bottom)]
        args = ["convert", "-size", f"{width}x{height}", "xc:none"]
        for sy, sh_, dy, dh in rows:
            for sx, sw_, dx, dw in cols:
                if min(sw_, sh_, dw, dh) <= 0:
                    continue
                args += ["(", src, "-crop", f"{sw_}x{sh_}+{sx}+{sy}", "+repage", "-resize", f"{dw}x{dh}!", ")"]
                args += ["-geometry", f"+{dx}+{dy}", "-composite"]
        self.count += 1
        out = os.path.join(self.work, f"n{self.count:03d}.png")
        run(*args, out)
        return out

    def cell(self, resource, rarity, size):
        frame = self.png(f"0UI/Fight/#通用弹窗/item@{rarity}", size / 128)
        icon = self.png(resource, size / 128)
        self.count += 1
        out = os.path.join(self.work, f"c{self.count:03d}.png")
        run("convert", frame, icon, "-composite", out)
        return out


def outlined(size, x, y, text):
    """ImageMagick options for one bold outlined label: the outline, then the fill."""
    where = f"+{x}+{y}"
    pen = ["-font", FONT, "-pointsize", size, "-fill", "#FFFFFF"]
    return pen + ["-stroke", OUTLINE, "-strokewidth", 6, "-annotate", where, text, "-stroke", "none", "-annotate", where, text]


def mock_dialog(r: Renderer):
    width, height = 1040, 820
    layers = []

    def place(png, x, y):
        layers.extend([png, "-geometry", f"+{x}+{y}", "-composite"])

    place(r.nine_slice("ui/panel_wood", 640, 700), 40, 90)
    place(r.nine_slice("ui/ribbon_title", 460, 112), 130, 40)
    place(r.png("ui/button_close"), 630, 70)
    place(r.nine_slice("ui/panel_parchment", 560, 330), 80, 190)
    for i, (resource, rarity) in enumerate(CELLS):
        place(r.cell(resource, rarity, 112), 108 + (i % 4) * 128, 216 + (i // 4) * 140)
    place(r.nine_slice("ui/progress_frame", 480, 40), 120, 550)
    place(r.nine_slice("ui/progress_fill", 300, 32), 124, 554)
    place(r.nine_slice("ui/button_blue", 240, 104), 96, 640)
    place(r.nine_slice("ui/button_gold", 280, 104), 360, 640)
    place(r.png("ui/badge_new"), 612, 632)
    # a side column of controls
    place(r.nine_slice("ui/panel_parchment", 280, 700), 720, 90)
    place(r.png("ui/toggle_on"), 760, 130)
    place(r.png("ui/toggle_off"), 760, 210)
    place(r.nine_slice("ui/slider_track", 200, 32), 760, 300)
    place(r.nine_slice("ui/slider_fill", 120, 32), 760, 300)
    place(r.png("ui/slider_knob"), 852, 288)
    place(r.png("ui/check_box"), 760, 360)
    place(r.png("ui/check_mark"), 760, 356)
    place(r.nine_slice("ui/input_field", 200, 64), 760, 430)
    for i, name in enumerate(("coin", "diamond", "energy", "heart")):
        place(r.png(f"ui/icon/{name}"), 752 + i * 56, 520)
    place(r.nine_slice("ui/button_red", 200, 104), 760, 600)
    out = os.path.join(r.work, "dialog.png")
    run(
        "convert", "-size", f"{width}x{height}", "xc:#6E8B5E",
        *layers,
        *outlined(46, 272, 108, "宝箱奖励"),
        *outlined(34, 180, 706, "返回"),
        *outlined(34, 432, 706, "全部领取"),
        *outlined(32, 828, 666, "出售"),
        "-font", FONT, "-pointsize", 26, "-fill", "#4A3426", "-stroke", "none",
        "-annotate", "+880+174", "音乐", "-annotate", "+880+254", "音效", "-annotate", "+830+394", "自动战斗",
        "-annotate", "+776+472", "输入名字",
        "-annotate", "+250+582", "3 / 5",
        out,
    )
    return out


def sheet(r: Renderer):
    tiles = []
    for resource in SHEET_THEME:
        tiles += ["-label", resource, r.png(resource)]
    for resource, rarity in SHEET_ICONS:
        tiles += ["-label", resource, r.cell(resource, rarity, 128)]
    out = os.path.join(r.work, "sheet.png")
    run(
        "montage", "-font", FONT.replace("Bold", "Regular"), "-pointsize", 13, "-background", "#8C8494", "-fill", "#FFFFFF",
        *tiles, "-tile", "7x", "-geometry", "200x136+6+10", out,
    )
    return out


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "docs", "pictures", "style-sample.png")
    ensure_tool()
    with tempfile.TemporaryDirectory() as work:
        r = Renderer(work)
        dialog = mock_dialog(r)
        contact = sheet(r)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        # a 256-colour palette keeps the committed sheet small at no visible cost
        run("convert", dialog, contact, "-background", "#8C8494", "-gravity", "center", "-append", "+dither", "-colors", 256, f"PNG8:{target}")
    print(target)


if __name__ == "__main__":
    if "--help" in sys.argv[1:] or "-h" in sys.argv[1:]:
        print(__doc__.strip())
        sys.exit(0)
    main()

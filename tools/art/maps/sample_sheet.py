#!/usr/bin/env python3
"""Makes docs/pictures/maps-sample.png, the reference sheet of the map art.

Top: the five versus maps as the templates lay them out (ground, walls and
trees at their foot points), then the fourteen campaign grounds scaled down,
each with a scatter of its own scenery. Below: the title plates on their map
pictures, and a labelled sheet of one map's props per scenery family.
Everything is rendered with the game's own SVG loader.

    tools/art/maps/sample_sheet.py [OUT.png]
"""

import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))

import campaign  # noqa: E402
import versus  # noqa: E402
from catalogue import MAPS, PIXELS_PER_UNIT  # noqa: E402
from props import FOOT  # noqa: E402
from style_sample import FONT, TOOL, ensure_tool, run  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
PICTURES = os.path.join(ROOT, "assets", "pictures")


class Render:
    def __init__(self, work):
        self.work = work
        self.count = 0

    def png(self, resource, scale):
        self.count += 1
        out = os.path.join(self.work, f"r{self.count:04d}.png")
        run(TOOL, os.path.join(PICTURES, resource + ".svg"), out, scale)
        return out

    def size(self, png):
        text = subprocess.run(["identify", "-format", "%w %h", png], check=True, capture_output=True, text=True).stdout
        return [int(v) for v in text.split()]

    def scene(self, ground, world, placed, ppu):
        """A ground with props at world foot points (x, y), drawn back to front."""
        scale = ppu / PIXELS_PER_UNIT
        base = self.png(ground, scale)
        width, height = world
        layers = []
        for resource, x, y in sorted(placed, key=lambda item: -item[2]):
            png = self.png(resource, scale)
            w, h = self.size(png)
            px = (x + width / 2) * ppu - w / 2
            py = (height / 2 - y) * ppu - (h - FOOT * scale)
            layers += [png, "-geometry", f"+{round(px)}+{round(py)}", "-composite"]
        self.count += 1
        out = os.path.join(self.work, f"s{self.count:04d}.png")
        run("convert", base, *layers, out)
        return out


def versus_previews(r):
    tiles = []
    for v in versus.MAPS:
        placed = [(f"{versus.folder(v)}/{name}", x, y) for name, x, y in versus.mirrored(v.layout)]
        tiles += ["-label", f"{v.key} ({v.english})", r.scene(f"{versus.folder(v)}/ground", versus.SIZE, placed, 18)]
    out = os.path.join(r.work, "versus.png")
    run("montage", "-font", FONT, "-pointsize", 16, "-background", "#8C8494", "-fill", "#FFFFFF", *tiles,
        "-tile", "3x", "-geometry", "+8+8", out)
    return out


def campaign_previews(r):
    tiles = []
    rng = random.Random(7)
    for m in MAPS:
        lists = campaign.scenery_of(m)
        placed = []
        for key, count in (("ground_grass", 10), ("ground_stones", 6), ("bushes", 6), ("trees", 6), ("rocks", 4), ("dead_trees", 3)):
            for _ in range(count):
                scenery = rng.choice(lists[key])
                placed.append((campaign.prop_path(m, scenery), rng.uniform(-14, 14), rng.uniform(-14, 14)))
        tiles += ["-label", f"{m.id} {m.name}", r.scene(campaign.ground_path(m), (40, 40), placed, 8)]
    out = os.path.join(r.work, "campaign.png")
    run("montage", "-font", FONT, "-pointsize", 16, "-background", "#8C8494", "-fill", "#FFFFFF", *tiles,
        "-tile", "7x", "-geometry", "+6+6", out)
    return out


def plate_tiles(r):
    tiles = []
    for m in MAPS:
        picture = r.png(f"0UI/Map/{m.picture}", 0.5)
        plate = r.png(f"0UI/Map/Name/{m.id}", 0.5)
        pw, ph = r.size(picture)
        lw, lh = r.size(plate)
        r.count += 1
        out = os.path.join(r.work, f"p{r.count:04d}.png")
        run("convert", picture, plate, "-geometry", f"+{(pw - lw) // 2}+{ph - lh + 6}", "-composite", out)
        tiles += ["-label", f"Name/{m.id} on {m.picture}", out]
    out = os.path.join(r.work, "plates.png")
    run("montage", "-font", FONT, "-pointsize", 14, "-background", "#8C8494", "-fill", "#FFFFFF", *tiles,
        "-tile", "7x", "-geometry", "+6+6", out)
    return out


def prop_tiles(r):
    tiles = []
    shown = set()
    for m in MAPS:
        if m.family in shown and m.id not in campaign.OVERRIDES:
            continue
        shown.add(m.family)
        for picture in campaign.prop_pictures(m):
            tiles += ["-label", picture.path.replace("maps/", ""), r.png(picture.path, 0.6)]
    for v in versus.MAPS:
        for o in v.obstacles:
            tiles += ["-label", f"{v.key}/{o.name}", r.png(f"{versus.folder(v)}/{o.name}", 0.4)]
    out = os.path.join(r.work, "props.png")
    run("montage", "-font", FONT, "-pointsize", 12, "-background", "#8C8494", "-fill", "#FFFFFF", *tiles,
        "-tile", "16x", "-geometry", "120x120+4+6", out)
    return out


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "docs", "pictures", "maps-sample.png")
    parts = [a for a in sys.argv[2:]] or ["versus", "campaign", "plates", "props"]
    ensure_tool()
    with tempfile.TemporaryDirectory() as work:
        r = Render(work)
        makers = dict(versus=versus_previews, campaign=campaign_previews, plates=plate_tiles, props=prop_tiles)
        pngs = [makers[name](r) for name in parts]
        os.makedirs(os.path.dirname(target), exist_ok=True)
        run("convert", *pngs, "-background", "#8C8494", "-gravity", "center", "-append", "+dither", "-colors", 256, f"PNG8:{target}")
    print(target)


if __name__ == "__main__":
    if "--help" in sys.argv[1:] or "-h" in sys.argv[1:]:
        print(__doc__.strip())
        sys.exit(0)
    main()

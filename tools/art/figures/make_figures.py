#!/usr/bin/env python3
"""Draws every figure's pieces and writes the figure table that the game reads.

    tools/art/figures/make_figures.py

Writes assets/pictures/figures/<key>/<slot>.svg (and <key>/<skin>/<slot>.svg for
colour skins), src/content/figures/figure_table.cpp and docs/figures.md. Then
build and look at the result:

    tools/art/figures/figure_sheet.sh docs/pictures/figures-sheet.png 3
"""

import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import beasts  # noqa: E402
import heads  # noqa: E402
import humanoid  # noqa: E402
from kit import OUTLINE, PEN, blob, ellipse_d, num  # noqa: E402
from svg import flatten  # noqa: E402
from rigs import PIXELS_PER_UNIT, RIGS  # noqa: E402
from roster import FIGURES, SKINNED_NAMES  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
PICTURES = os.path.join(ROOT, "assets", "pictures")
TABLE = os.path.join(ROOT, "src", "content", "figures", "figure_table.cpp")
DOC = os.path.join(ROOT, "docs", "figures.md")
DOC_HEAD = os.path.join(HERE, "figures_doc_head.md")


def shadow(box):
    (_, _), (w, h) = box
    return [f'<ellipse cx="0" cy="0" rx="{num(w / 2 - 2)}" ry="{num(h / 2 - 2)}" fill="{OUTLINE}" opacity="0.22"/>']


# The ground rings that tell the two sides apart: the figure's shadow ringed in its side's colour.
SIDES = {"blue": "#4C9BE8", "red": "#E05A4E"}


def ground_ring(box, colour):
    (_, _), (w, h) = box
    rx, ry = w / 2 - 2, h / 2 - 2
    ring = ellipse_d(0, 0, rx - 2.5, ry - 2)
    return shadow(box) + [PEN.line(ring, OUTLINE, 5.2), PEN.line(ring, colour, 2.6)]


def draw_rings():
    for rig, boxes in RIGS.items():
        for side, colour in SIDES.items():
            path = os.path.join(PICTURES, "figures", "ground", f"{rig}_{side}.svg")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as out:
                out.write(piece_svg(boxes["shadow"], ground_ring(boxes["shadow"], colour)))


def team_collar(p):
    if "team" not in p:
        return []
    return blob(ellipse_d(8, 14, 14, 6), p["team"], (6, 12))


# Heads a size up from the drawings, for the big-headed look; long weapons lean forward, away from the face.
HEAD_SCALE = 1.1
# The head drawings sit on their chin; this lowers them onto the top of the body.
CHIN_DROP = 8
WEAPON_TILT = 28
# Bows and flasks are held upright; a staff or wand points well forward, its head clear of the chin. Blades,
# axes and clubs carry on the line of the arm, low and forward, so that the shared strike swings them overhead.
WEAPON_TILTS = {"bow": 0, "crossbow": 0, "flask": 0, "rock": 0, "staff": 45, "wand": 40, "sword": 125,
                "dagger": 125, "axe": 125, "club": 125, "scythe": 125, "katana": 125,
                "hammer": 125, "pickaxe": 125, "anchor": 125, "pennant": 20}


def two_legs(p):
    pieces = {
        "leg_back": humanoid.leg(p, back=True),
        "arm_back": humanoid.arm(p, back=True),
        "body": humanoid.body(p),
        "leg_front": humanoid.leg(p),
        "head": [f'<g transform="translate(0 {CHIN_DROP}) scale({HEAD_SCALE})">'] + heads.HEADS[p["head"]](p) + ["</g>"],
        "arm_front": humanoid.arm(p),
    }
    if p.get("weapon"):
        tilt = WEAPON_TILTS.get(p["weapon"], WEAPON_TILT)
        pieces["weapon"] = [f'<g transform="rotate({tilt})">'] + humanoid.WEAPONS[p["weapon"]](p) + ["</g>"]
    return pieces


def four_legs(p):
    return {
        "leg_front_far": beasts.quad_leg(p, far=True),
        "leg_back_far": beasts.quad_leg(p, back=True, far=True),
        "tail": beasts.quad_tail(p),
        "body": beasts.quad_body(p),
        "leg_front_near": beasts.quad_leg(p),
        "leg_back_near": beasts.quad_leg(p, back=True),
        "head": team_collar(p) + beasts.quad_head(p),
    }


def flyer(p):
    return {
        "wing_back": beasts.fly_wing(p, back=True),
        "tail": beasts.fly_tail(p),
        "body": beasts.fly_body(p),
        "head": beasts.fly_head(p),
        "wing_front": beasts.fly_wing(p),
    }


def crawler(p):
    pieces = {"body": beasts.crawl_body(p), "head": beasts.crawl_head(p)}
    if p["kind"] in ("snake", "shrimp", "bug"):
        pieces["tail"] = beasts.crawl_tail(p)
    if p["kind"] not in ("snake", "snail"):
        pieces["legs_back"] = beasts.crawl_legs(p, back=True)
        pieces["legs_front"] = beasts.crawl_legs(p)
    # Crawlers are low; the bigger ones are drawn a size up around their bones.
    if "scale" in p:
        for slot in ("body", "head", "tail"):
            if slot in pieces:
                pieces[slot] = [f'<g transform="scale({p["scale"]})">'] + pieces[slot] + ["</g>"]
    return pieces


def building(p):
    return {"base": beasts.b_base(p), "body": beasts.b_body(p), "roof": beasts.b_roof(p), "flag": beasts.b_flag(p)}


DRAW = {"TwoLegs": two_legs, "FourLegs": four_legs, "Flyer": flyer, "Crawler": crawler, "Building": building}


def piece_svg(box, parts):
    (ox, oy), (w, h) = box
    tx, ty = w / 2 - ox, h / 2 + oy
    inner = "\n".join(flatten(parts))
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w * PIXELS_PER_UNIT)}" '
        f'height="{num(h * PIXELS_PER_UNIT)}" viewBox="0 0 {num(w)} {num(h)}">\n'
        f'<g transform="translate({num(tx)} {num(ty)})">\n{inner}\n</g>\n</svg>\n'
    )


def draw_figure(figure, palette, folder):
    boxes = RIGS[figure["rig"]]
    pieces = {"shadow": shadow(boxes["shadow"])}
    pieces.update(DRAW[figure["rig"]](palette))
    slots = [slot for slot in boxes if slot in pieces]
    for slot in slots:
        path = os.path.join(PICTURES, "figures", folder, slot + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(piece_svg(boxes[slot], pieces[slot]))
    return slots


def cpp_text(rows):
    lines = [
        "// Written by tools/art/figures/make_figures.py from its roster and piece boxes; edit those and run it again.",
        '#include "content/figures/figure_table.h"',
        "",
        "namespace zorvak::content::figures {",
        "namespace {",
        "",
        "using enum skeleton::RigKind;",
        "",
        "constexpr PieceBox kPieceBoxes[] = {",
    ]
    for rig, boxes in RIGS.items():
        for slot, ((ox, oy), (w, h)) in boxes.items():
            lines.append(f'    {{.rig = {rig}, .slot = "{slot}", .offset = {{{ox}, {oy}}}, .size = {{{w}, {h}}}}},')
    lines += ["};", "", "constexpr FigureRow kFigureRows[] = {"]
    for figure, slots in rows:
        p = figure["palette"]
        base = p.get("skin") if figure["rig"] != "Building" else p.get("team")
        trim = p.get("trim", p.get("team"))
        skins = " ".join(figure["skins"])
        lines.append(
            f'    {{.key = "{figure["key"]}", .rig = {figure["rig"]}, .slots = "{" ".join(slots)}", '
            f'.base = "{base}", .trim = "{trim}", .skins = "{skins}"}},'
        )
    lines += ["};", "", "constexpr GameName kGameNames[] = {"]
    for figure, _ in rows:
        for name in figure["names"]:
            lines.append(f'    {{.name = "{name}", .figure = "{figure["key"]}"}},')
    for name, (key, skin) in SKINNED_NAMES.items():
        lines.append(f'    {{.name = "{name}", .figure = "{key}", .skin = "{skin}"}},')
    lines += [
        "};",
        "",
        "} // namespace",
        "",
        "std::span<const PieceBox> pieceBoxes()",
        "{",
        "    return kPieceBoxes;",
        "}",
        "",
        "std::span<const FigureRow> figureRows()",
        "{",
        "    return kFigureRows;",
        "}",
        "",
        "std::span<const GameName> gameNames()",
        "{",
        "    return kGameNames;",
        "}",
        "",
        "} // namespace zorvak::content::figures",
        "",
    ]
    return "\n".join(lines)


def doc_text(rows):
    with open(DOC_HEAD, encoding="utf-8") as head:
        lines = [head.read().rstrip("\n")]
    for figure, slots in rows:
        names = [f"`{name}`" for name in figure["names"]]
        names += [f"`{name}` ({skin})" for name, (key, skin) in SKINNED_NAMES.items() if key == figure["key"]]
        skins = ", ".join(figure["skins"]) or "–"
        lines.append(f'| `{figure["key"]}` | {figure["rig"]} | {" ".join(slots)} | {skins} | {", ".join(names)} |')
    return "\n".join(lines) + "\n"


def check_names():
    """A game name serves one figure; a second row claiming it would never be found."""
    seen = {}
    for figure in FIGURES:
        for name in figure["names"]:
            if name in seen:
                sys.exit(f"{name} is claimed by both {seen[name]} and {figure['key']}")
            seen[name] = figure["key"]


def main():
    check_names()
    draw_rings()
    rows = []
    for figure in FIGURES:
        slots = draw_figure(figure, figure["palette"], figure["key"])
        for skin, change in figure["skins"].items():
            draw_figure(figure, {**figure["palette"], **change}, f"{figure['key']}/{skin}")
        rows.append((figure, slots))
    os.makedirs(os.path.dirname(TABLE), exist_ok=True)
    with open(TABLE, "w", encoding="utf-8") as out:
        out.write(cpp_text(rows))
    if shutil.which("clang-format"):
        subprocess.run(["clang-format", "-i", TABLE], check=True)
    with open(DOC, "w", encoding="utf-8") as out:
        out.write(doc_text(rows))
    print(f"{len(rows)} figures")


if __name__ == "__main__":
    if "--help" in sys.argv[1:] or "-h" in sys.argv[1:]:
        print(__doc__.strip())
        sys.exit(0)
    main()

"""Writes docs/maps.md: the written guide, then tables made from the pictures."""

import os

import campaign
from catalogue import CAMPAIGN_SIZE, MAPS, PIXELS_PER_UNIT
from props import FOOT

HEAD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "maps_doc_head.md")


def units(pixels):
    text = f"{pixels / PIXELS_PER_UNIT:.2f}".rstrip("0").rstrip(".")
    return text


def campaign_section(pictures):
    by_path = {picture.path: picture for picture in pictures}
    width, height = CAMPAIGN_SIZE
    lines = ["## Campaign maps", ""]
    lines += [
        f"Every ground is {width} × {height} world units ({width * PIXELS_PER_UNIT} × {height * PIXELS_PER_UNIT}"
        " design pixels), centred on the world origin: it covers x and y from "
        f"−{width // 2} to {width // 2}.",
        "",
        "The map picture (`MapPath` of the map catalogue) is a small framed view of the map for menus;"
        " maps 9, 10, 11 and 14 share it with maps 1, 2, 6 and 8. The battlefield, and the idle battle"
        " behind the camp home, show the map's own ground instead: `maps/<map id>/ground`.",
        "",
        "| map | name | ground | biome | scenery family | map picture | title plate |",
        "|---|---|---|---|---|---|---|",
    ]
    for m in MAPS:
        lines.append(
            f"| {m.id} | {m.name} ({m.english}) | `{campaign.ground_path(m)}` | {m.recipe.replace('_', ' ')} | "
            f"{m.family} | `0UI/Map/{m.picture}` | `0UI/Map/Name/{m.id}` |"
        )
    lines += [
        "",
        "Campaign scenery has no colliders: the scatterer covers ±14 units with no clear zone, and units walk"
        " through it. Trees are drawn a little taller than a unit (2.4 units), bushes and rocks about one unit.",
    ]
    lines += ["", "### Scenery lists", ""]
    lines += [
        "The six lists of the scene's scenery scatterer, per map. Each entry is a resource path"
        " under `maps/<map>/`; no list is empty.",
        "",
        "| map | " + " | ".join(f"`{campaign.LIST_NAMES[key]}`" for key in campaign.LISTS) + " |",
        "|---|" + "---|" * len(campaign.LISTS),
    ]
    for m in MAPS:
        lists = campaign.scenery_of(m)
        cells = [", ".join(s.name for s in lists[key]) for key in campaign.LISTS]
        lines.append(f"| {m.id} | " + " | ".join(cells) + " |")
    lines += ["", "### Scenery sizes", ""]
    lines += [
        "The same drawing has the same size on every map. World size is the picture's size at"
        f" {PIXELS_PER_UNIT} pixels a unit; the foot is {FOOT} px above the bottom edge, so the pivot is"
        " (0.5, foot ÷ height) from the lower left.",
        "",
        "| prop | size (px) | world size | pivot y | what it shows |",
        "|---|---|---|---|---|",
    ]
    seen = set()
    for m in MAPS:
        for entries in campaign.scenery_of(m).values():
            for scenery in entries:
                if scenery.name in seen:
                    continue
                seen.add(scenery.name)
                picture = by_path[campaign.prop_path(m, scenery)]
                lines.append(
                    f"| {scenery.name} | {picture.width} × {picture.height} | {units(picture.width)} × {units(picture.height)} | "
                    f"{FOOT / picture.height:.3f} | {scenery.what} |"
                )
    return lines


def write_doc(path, pictures):
    with open(HEAD, encoding="utf-8") as head:
        lines = [head.read().rstrip("\n"), ""]
    lines += campaign_section(pictures)
    for module in ("versus", "plates"):
        try:
            loaded = __import__(module)
        except ModuleNotFoundError:
            continue
        lines += [""] + loaded.doc_section(pictures)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")

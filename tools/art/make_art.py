#!/usr/bin/env python3
"""Writes every generated picture under assets/pictures/.

    tools/art/make_art.py            write all pictures
    tools/art/make_art.py --list     print the resource paths with their sizes

The SVG files it writes are committed; run it again after changing a drawing
or a colour table.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import theme  # noqa: E402
from svg import document, write  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "pictures"))
DOC = os.path.normpath(os.path.join(HERE, "..", "..", "docs", "art.md"))
DOC_HEAD = os.path.join(HERE, "art_doc_head.md")


def makers():
    pictures = list(theme.all_pictures())
    modules = ("ui_icons", "items", "gear", "materials", "offer_cards", "avatars", "wave_bar", "shop", "hero_menus")
    for module in modules:
        try:
            loaded = __import__(module)
        except ModuleNotFoundError:
            continue
        pictures += loaded.all_pictures()
    return pictures


def main():
    pictures = makers()
    paths = [picture.path for picture in pictures]
    duplicates = {path for path in paths if paths.count(path) > 1}
    if duplicates:
        sys.exit(f"drawn twice: {sorted(duplicates)}")
    if "--list" in sys.argv:
        for picture in pictures:
            print(f"{picture.path}\t{picture.width}x{picture.height}")
        return
    for picture in pictures:
        view = picture.extra.get("view")
        write(ROOT, picture.path, document(picture.width, picture.height, picture.body, picture.defs, view))
    write_doc(pictures)
    print(f"{len(pictures)} pictures written")


def write_doc(pictures):
    """docs/art.md: the written guide, then the tables made from the pictures."""
    with open(DOC_HEAD, encoding="utf-8") as head:
        lines = [head.read().rstrip("\n"), ""]
    lines += ["## Nine-slice insets", ""]
    lines += ["Insets are in design pixels at the picture's natural size: left, top, right, bottom.", ""]
    lines += ["| file | size | insets (l, t, r, b) | note |", "|---|---|---|---|"]
    for picture in pictures:
        if picture.insets:
            insets = ", ".join(str(value) for value in picture.insets)
            lines.append(f"| `{picture.path}` | {picture.width} × {picture.height} | {insets} | {picture.note} |")
    lines += ["", "## Every picture", ""]
    lines += ["Resource paths (the file is `assets/pictures/<path>.svg`) with their natural size.", ""]
    lines += ["| resource path | size | what it shows |", "|---|---|---|"]
    for picture in pictures:
        what = picture.extra.get("what") or picture.path.rsplit("/", 1)[-1].replace("_", " ")
        lines.append(f"| `{picture.path}` | {picture.width} × {picture.height} | {what} |")
    os.makedirs(os.path.dirname(DOC), exist_ok=True)
    with open(DOC, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    if "--help" in sys.argv[1:] or "-h" in sys.argv[1:]:
        print(__doc__.strip())
        sys.exit(0)
    main()

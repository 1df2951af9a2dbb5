#!/usr/bin/env python3
"""Writes the pictures of the battlefields and docs/maps.md.

    tools/art/maps/make_maps.py            write all pictures and the doc
    tools/art/maps/make_maps.py --list     print the resource paths with their sizes

Grounds and scenery of the fourteen campaign maps (assets/pictures/maps/),
the five versus maps, the map pictures and the title plates
(assets/pictures/0UI/Map/). The title plates need Debian's python3-fonttools
and the Noto Sans CJK fonts; the rest needs nothing beyond python 3.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))

from svg import document, write  # noqa: E402

import campaign  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "pictures"))
DOC = os.path.normpath(os.path.join(HERE, "..", "..", "..", "docs", "maps.md"))


def makers():
    pictures = campaign.all_pictures()
    for module in ("versus", "plates"):
        try:
            loaded = __import__(module)
        except ModuleNotFoundError:
            continue
        pictures += loaded.all_pictures()
    return pictures


# the folders this generator owns: a picture in them that it no longer draws is removed
OWNED = ("maps", os.path.join("0UI", "Map"))


def remove_stale(paths):
    for folder in OWNED:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                full = os.path.join(base, name)
                resource = os.path.relpath(full, ROOT)[: -len(".svg")]
                if name.endswith(".svg") and resource not in paths:
                    os.remove(full)
                    print(f"removed {resource}")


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
    remove_stale(set(paths))
    import doc  # noqa: E402

    doc.write_doc(DOC, pictures)
    print(f"{len(pictures)} pictures written")


if __name__ == "__main__":
    if "--help" in sys.argv[1:] or "-h" in sys.argv[1:]:
        print(__doc__.strip())
        sys.exit(0)
    main()

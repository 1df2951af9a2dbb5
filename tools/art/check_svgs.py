#!/usr/bin/env python3
"""Checks that every picture under assets/pictures/ is one the game can load.

The game's SVG loader draws paths, shapes, gradients and strokes; it silently
drops text, filters, clip paths, masks and <use>, so a picture using them looks
wrong without any error. Every picture also needs a viewBox and a width and
height (its natural size). Exits non-zero and names each fault.

    tools/art/check_svgs.py [FOLDER]
"""

import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "pictures"))
BANNED_TAGS = {"text", "tspan", "filter", "clipPath", "mask", "use", "image", "pattern", "symbol", "style", "foreignObject"}
BANNED_ATTRIBUTES = {"filter", "clip-path", "mask", "style"}


def local(tag):
    return tag.split("}", 1)[-1]


def positive(value):
    try:
        return float(value) > 0
    except (TypeError, ValueError):
        return False


def faults_of(path):
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        return [f"not XML: {error}"]
    faults = []
    if local(root.tag) != "svg":
        faults.append("root is not <svg>")
    for name in ("width", "height"):
        if not positive(root.get(name)):
            faults.append(f"no numeric {name}")
    box = (root.get("viewBox") or "").replace(",", " ").split()
    if len(box) != 4 or not all(positive(v) for v in box[2:]):
        faults.append("no viewBox")
    for node in root.iter():
        tag = local(node.tag)
        if tag in BANNED_TAGS:
            faults.append(f"<{tag}> is not drawn by the loader")
        for attribute in node.attrib:
            if local(attribute) in BANNED_ATTRIBUTES:
                faults.append(f"{local(attribute)}= on <{tag}> is not drawn by the loader")
    return faults


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else DEFAULT
    count = 0
    bad = 0
    for base, _, files in os.walk(folder):
        for name in sorted(files):
            if not name.endswith(".svg"):
                continue
            count += 1
            path = os.path.join(base, name)
            for fault in faults_of(path):
                bad += 1
                print(f"{os.path.relpath(path, folder)}: {fault}")
    print(f"{count} pictures checked, {bad} faults")
    return 1 if bad or count == 0 else 0


if __name__ == "__main__":
    if "--help" in sys.argv[1:] or "-h" in sys.argv[1:]:
        print(__doc__.strip())
        sys.exit(0)
    sys.exit(main())

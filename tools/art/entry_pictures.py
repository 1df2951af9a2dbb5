#!/usr/bin/env python3
"""The tournament entry's pictures: nine backgrounds (a sky, far hills, a banner pole) and seven row flags."""

import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "pictures" / "UI"
OUTLINE = "#2A1E2E"

# sky top, sky bottom, far hills, near hills
SCENES = [
    ("#7EC3E8", "#CFEAF5", "#7FA86A", "#5E8C4E"),
    ("#F2B279", "#F8DDB5", "#B9875A", "#8E6440"),
    ("#5B6FB5", "#A9B6E0", "#56739A", "#3E5878"),
    ("#9BD3C4", "#E0F2EC", "#6FAE8E", "#4E8B6C"),
    ("#E8907E", "#F6CDBF", "#A0706A", "#7A5250"),
    ("#6A5A9C", "#B8A9DA", "#5C5A88", "#43416A"),
    ("#8CCBE0", "#E9F5F9", "#B8C4CC", "#8E9DA8"),
    ("#C9D97E", "#EEF3C9", "#8FA85A", "#6B8642"),
    ("#F0C75E", "#FAE9B8", "#C08A3E", "#96682A"),
]
FLAGS = ["#E05A4E", "#4C9BE8", "#F5B83D", "#5FB36A", "#9B6FD1", "#E8893C", "#4FC1C1"]


def background(index, colours):
    top, bottom, far, near = colours
    w, h = 1920, 1080
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>
<rect width="{w}" height="{h}" fill="url(#sky)"/>
<path d="M0 700 Q {240 + index * 30} {520 - index * 8} 560 660 T 1180 {620 + index * 6} T 1920 640 V 1080 H 0 Z" fill="{far}"/>
<path d="M0 860 Q 420 {720 + index * 10} 900 840 T 1920 {800 - index * 6} V 1080 H 0 Z" fill="{near}"/>
<circle cx="{300 + index * 150}" cy="200" r="70" fill="#FFF6D8" opacity="0.8"/>
</svg>
"""


def flag(colour):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
<rect x="14" y="8" width="8" height="82" rx="3" fill="#8A5A3C" stroke="{OUTLINE}" stroke-width="4"/>
<path d="M22 12 H80 L68 32 L80 52 H22 Z" fill="{colour}" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>
<circle cx="46" cy="32" r="8" fill="#F6E7C8" stroke="{OUTLINE}" stroke-width="3"/>
</svg>
"""


def main():
    (OUT / "findbattle_bg").mkdir(parents=True, exist_ok=True)
    (OUT / "旗帜").mkdir(parents=True, exist_ok=True)
    for index, colours in enumerate(SCENES):
        (OUT / "findbattle_bg" / f"{index}.svg").write_text(background(index, colours))
    for index, colour in enumerate(FLAGS):
        (OUT / "旗帜" / f"{index}.svg").write_text(flag(colour))


if __name__ == "__main__":
    main()

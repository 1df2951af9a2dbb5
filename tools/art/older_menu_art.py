#!/usr/bin/env python3
"""The older menu's pictures: the arena backdrop, and the dice and player icons.

Writes assets/pictures/menu/*.svg; run it again after changing a drawing.
"""
import os
import sys
import random

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'pictures', 'menu')
INK = '#2A1E2E'


def write(name, width, height, body, view=None):
    view = view or f'0 0 {width} {height}'
    with open(os.path.join(OUT, name + '.svg'), 'w', encoding='utf-8') as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}">\n')
        out.write('\n'.join(body))
        out.write('\n</svg>\n')


def hill(points, fill, stroke=True):
    d = 'M' + ' L'.join(f'{x} {y}' for x, y in points) + ' Z'
    line = f' stroke="{INK}" stroke-width="6" stroke-linejoin="round"' if stroke else ''
    return f'<path d="{d}" fill="{fill}"{line}/>'


def backdrop():
    """A festival arena at dusk: sky, far mountains, hills, a ring of packed earth with flags and a striped tent."""
    random.seed(7)
    body = [
        '<defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">'
        '<stop offset="0%" stop-color="#6FA8DC"/><stop offset="60%" stop-color="#F3C98B"/>'
        '<stop offset="100%" stop-color="#F6E0B0"/></linearGradient></defs>',
        '<rect x="0" y="0" width="1920" height="1080" fill="url(#sky)"/>',
        '<circle cx="1090" cy="330" r="90" fill="#FFE7A8"/>',
        '<circle cx="1090" cy="330" r="64" fill="#FFF3CF"/>',
    ]
    # The clouds keep clear of the name plate, the title ribbon and the corner buttons drawn over the sky.
    for cx, cy, s in [(330, 260, 0.9), (1230, 215, 1.1)]:
        body.append(f'<g transform="translate({cx} {cy}) scale({s})">'
                    '<path d="M-110 30 Q-100 -10 -50 0 Q-30 -50 20 -30 Q60 -60 100 -10 Q140 0 130 30 Z" '
                    f'fill="#FFF6E2" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/></g>')
    body.append(hill([(0, 560), (180, 380), (330, 480), (520, 300), (700, 470), (900, 340), (1100, 500),
                      (1300, 320), (1500, 470), (1700, 360), (1920, 480), (1920, 700), (0, 700)], '#8FA3C8'))
    body.append(hill([(520, 300), (580, 356), (540, 350), (500, 372), (470, 346)], '#F6F1E6', False))
    body.append(hill([(1300, 320), (1360, 380), (1320, 372), (1280, 392), (1250, 366)], '#F6F1E6', False))
    body.append(hill([(0, 640), (300, 540), (640, 610), (980, 520), (1320, 600), (1660, 530), (1920, 590),
                      (1920, 1080), (0, 1080)], '#8DB862'))
    body.append('<path d="M0 700 Q480 640 960 690 Q1440 740 1920 680 L1920 1080 L0 1080 Z" fill="#7FA15C"/>')
    for x in range(60, 1920, 170):
        y = 500 + random.randint(-20, 30)
        body.append(f'<g transform="translate({x} {y})"><rect x="-8" y="0" width="16" height="60" fill="#6B4A34" '
                    f'stroke="{INK}" stroke-width="4"/><circle cx="0" cy="-20" r="44" fill="#4F7D3E" '
                    f'stroke="{INK}" stroke-width="5"/><circle cx="-12" cy="-34" r="16" fill="#6E9E52"/></g>')
    # The ring the lottery fights in, which its walking grid covers, and its fence of posts and bunting.
    body.append(f'<ellipse cx="760" cy="740" rx="700" ry="280" fill="#C9A36B" stroke="{INK}" stroke-width="7"/>')
    body.append('<ellipse cx="760" cy="748" rx="620" ry="232" fill="#D9B783"/>')
    body.append('<ellipse cx="760" cy="760" rx="470" ry="160" fill="#E2C595"/>')
    for i in range(12):
        px = 150 + i * 112
        body.append(f'<rect x="{px - 9}" y="452" width="18" height="70" rx="4" fill="#8A5A3C" stroke="{INK}" '
                    'stroke-width="4"/>')
    bunting = ['#E05A4E', '#F5B83D', '#4C9BE8', '#6FB26A']
    body.append(f'<path d="M141 460 Q760 512 1380 460" fill="none" stroke="{INK}" stroke-width="4"/>')
    for i in range(24):
        t = i / 23
        x = 150 + t * 1220
        y = 460 + 4 * 26 * t * (1 - t)
        body.append(f'<path d="M{x - 18:.0f} {y:.0f} L{x + 18:.0f} {y:.0f} L{x:.0f} {y + 34:.0f} Z" '
                    f'fill="{bunting[i % 4]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    # The host's striped tent behind the ring.
    body.append(f'<g transform="translate(760 250) scale(0.85)">'
                f'<path d="M-230 230 L0 -40 L230 230 Z" fill="#F6E7C8" stroke="{INK}" stroke-width="7" '
                'stroke-linejoin="round"/>'
                '<path d="M-153 140 L0 -40 L-77 230 L-153 230 Z" fill="#E05A4E"/>'
                '<path d="M77 230 L0 -40 L153 140 L153 230 Z" fill="#E05A4E"/>'
                f'<path d="M-230 230 L0 -40 L230 230 Z" fill="none" stroke="{INK}" stroke-width="7" '
                'stroke-linejoin="round"/>'
                f'<path d="M-60 230 Q0 120 60 230 Z" fill="#4A3426" stroke="{INK}" stroke-width="5"/>'
                f'<path d="M0 -40 L0 -110" stroke="{INK}" stroke-width="6"/>'
                f'<path d="M0 -110 L70 -92 L0 -74 Z" fill="#F5B83D" stroke="{INK}" stroke-width="4" '
                'stroke-linejoin="round"/></g>')
    for x, y in [(560, 1040), (1000, 1050), (1300, 1060), (1890, 1050)]:
        body.append(f'<g transform="translate({x} {y})"><ellipse cx="0" cy="18" rx="40" ry="8" fill="{INK}" '
                    f'opacity="0.22"/><path d="M-34 16 Q-30 -20 0 -24 Q30 -20 34 16 Z" fill="#5E8E45" '
                    f'stroke="{INK}" stroke-width="5"/></g>')
    write('older_menu_backdrop', 1920, 1080, body)


def dice():
    """The coloured dice of the ad reward: a cube with pips of the four theme colours."""
    body = ['<g transform="scale(0.5)">',
            f'<ellipse cx="64" cy="116" rx="42" ry="7" fill="{INK}" opacity="0.22"/>',
            f'<path d="M64 12 L112 36 L112 92 L64 116 L16 92 L16 36 Z" fill="#F6E7C8" stroke="{INK}" '
            'stroke-width="8" stroke-linejoin="round"/>',
            '<path d="M64 60 L112 36 L112 92 L64 116 Z" fill="#E2CFA8"/>',
            '<path d="M64 60 L16 36 L16 92 L64 116 Z" fill="#EEDDBA"/>',
            f'<path d="M16 36 L64 60 L112 36 M64 60 L64 116" fill="none" stroke="{INK}" stroke-width="6" '
            'stroke-linejoin="round"/>',
            '<ellipse cx="64" cy="36" rx="9" ry="6" fill="#E05A4E"/>',
            '<ellipse cx="34" cy="62" rx="6" ry="8" fill="#4C9BE8"/>',
            '<ellipse cx="46" cy="86" rx="6" ry="8" fill="#4C9BE8"/>',
            '<ellipse cx="82" cy="60" rx="6" ry="8" fill="#F5B83D"/>',
            '<ellipse cx="94" cy="76" rx="6" ry="8" fill="#6FB26A"/>',
            '<ellipse cx="88" cy="96" rx="6" ry="8" fill="#F5B83D"/>',
            '</g>']
    write('dice', 64, 64, body)


def player():
    """A player's head and shoulders, for the user button."""
    body = ['<g transform="scale(0.5)">',
            f'<ellipse cx="64" cy="118" rx="40" ry="6" fill="{INK}" opacity="0.22"/>',
            f'<path d="M20 114 Q22 78 64 76 Q106 78 108 114 Z" fill="#4C9BE8" stroke="{INK}" stroke-width="8" '
            'stroke-linejoin="round"/>',
            '<path d="M34 106 Q40 86 64 84 Q52 92 48 106 Z" fill="#8FC1F0"/>',
            f'<circle cx="64" cy="46" r="30" fill="#F2C6A0" stroke="{INK}" stroke-width="8"/>',
            f'<path d="M34 44 Q36 14 64 14 Q94 14 94 44 Q80 30 64 34 Q48 30 34 44 Z" fill="#6B4A34" '
            f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>',
            f'<circle cx="54" cy="50" r="4" fill="{INK}"/><circle cx="74" cy="50" r="4" fill="{INK}"/>',
            '</g>']
    write('player', 64, 64, body)


def door():
    """An open door, for leaving the game."""
    body = ['<g transform="scale(0.5)">',
            f'<ellipse cx="64" cy="118" rx="40" ry="6" fill="{INK}" opacity="0.22"/>',
            f'<path d="M30 112 L30 18 L98 18 L98 112 Z" fill="#4A3426" stroke="{INK}" stroke-width="8" '
            'stroke-linejoin="round"/>',
            f'<path d="M30 112 L30 18 L76 30 L76 122 Z" fill="#B07A4E" stroke="{INK}" stroke-width="8" '
            'stroke-linejoin="round"/>',
            '<path d="M38 34 L68 40 L68 60 L38 54 Z" fill="#C89262"/>',
            f'<circle cx="66" cy="76" r="5" fill="#F5B83D" stroke="{INK}" stroke-width="3"/>',
            '</g>']
    write('door', 64, 64, body)


if __name__ == '__main__':
    if "--help" in sys.argv[1:] or "-h" in sys.argv[1:]:
        print(__doc__.strip())
        sys.exit(0)
    os.makedirs(OUT, exist_ok=True)
    backdrop()
    dice()
    player()
    door()

"""The pictures of the hero menus: the five career badges (a row's 64 and the
detail's 96), the greyed level row of the level-up list, the plate of an
unknown food in the feeding list, the coin shop's hero cards and the squads' icons.

The hero cards are the heroes' own head pieces on a plate, read from
assets/pictures/figures like the avatars, so a card always matches its figure.
"""

from avatars import head
from svg import group
from theme import OUTLINE, Picture

LIGHT = "#FFF6E2"
STEEL = "#DDE3EA"
WOOD = "#8A5A3A"


def badge(base, dark, glyph):
    return [
        f'<ellipse cx="32" cy="58" rx="20" ry="4" fill="{OUTLINE}" fill-opacity="0.25"/>',
        f'<circle cx="32" cy="30" r="26" fill="{dark}" stroke="{OUTLINE}" stroke-width="3"/>',
        f'<circle cx="32" cy="28" r="21" fill="{base}"/>',
        '<path d="M17 20 C21 12 29 9 36 10" fill="none" stroke="#FFFFFF" stroke-opacity="0.55" '
        'stroke-width="3" stroke-linecap="round"/>',
        glyph,
    ]


# Career number (as the game numbers them) -> colours and glyph.
CAREERS = {
    # 法师: a star on a staff
    1: ("#8A63C9", "#5E3F94",
        f'<path d="M30 48 L34 48 L34 30 L30 30 Z" fill="#B8824A" stroke="{OUTLINE}" stroke-width="2.5"/>'
        f'<path d="M32 12 L35.5 21 L45 21.5 L37.5 27 L40 36 L32 31 L24 36 L26.5 27 L19 21.5 L28.5 21 Z" '
        f'fill="#F5B83D" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>'),
    # 战士: a broad sword
    2: ("#E05A4E", "#A63A31",
        f'<path d="M32 10 L37 16 L37 38 L27 38 L27 16 Z" fill="{STEEL}" stroke="{OUTLINE}" stroke-width="2.5" '
        f'stroke-linejoin="round"/><path d="M21 38 L43 38 L43 43 L21 43 Z" fill="#F5B83D" stroke="{OUTLINE}" '
        f'stroke-width="2.5"/><path d="M29.5 43 L34.5 43 L34.5 51 L29.5 51 Z" fill="{WOOD}" stroke="{OUTLINE}" '
        f'stroke-width="2.5"/>'),
    # 刺客: two crossed daggers
    3: ("#4A4458", "#2E2A38",
        f'<path d="M18 14 L24 14 L40 38 L36 41 Z" fill="{STEEL}" stroke="{OUTLINE}" stroke-width="2.5" '
        f'stroke-linejoin="round"/><path d="M46 14 L40 14 L24 38 L28 41 Z" fill="{STEEL}" stroke="{OUTLINE}" '
        f'stroke-width="2.5" stroke-linejoin="round"/><circle cx="22" cy="45" r="4" fill="#E05A4E" '
        f'stroke="{OUTLINE}" stroke-width="2.5"/><circle cx="42" cy="45" r="4" fill="#E05A4E" stroke="{OUTLINE}" '
        f'stroke-width="2.5"/>'),
    # 射手: a bow with an arrow
    4: ("#5FA85A", "#3D7A3A",
        f'<path d="M22 12 C40 18 40 42 22 48" fill="none" stroke="{WOOD}" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M22 12 C40 18 40 42 22 48" fill="none" stroke="{OUTLINE}" stroke-width="1.5"/>'
        f'<path d="M22 12 L22 48" stroke="{LIGHT}" stroke-width="2"/><path d="M16 30 L46 30" stroke="{OUTLINE}" '
        f'stroke-width="3" stroke-linecap="round"/><path d="M46 30 L39 25 L39 35 Z" fill="{STEEL}" '
        f'stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>'),
    # 辅助: a heart with a cross
    5: ("#4C9BE8", "#2F6DB0",
        f'<path d="M32 47 C20 38 15 31 15 24 C15 17 21 13 26 14 C29 15 31 17 32 19 C33 17 35 15 38 14 C43 13 49 17 '
        f'49 24 C49 31 44 38 32 47 Z" fill="#F47C8A" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>'
        f'<path d="M29.5 21 L34.5 21 L34.5 26 L39.5 26 L39.5 31 L34.5 31 L34.5 36 L29.5 36 L29.5 31 L24.5 31 '
        f'L24.5 26 L29.5 26 Z" fill="{LIGHT}" stroke="{OUTLINE}" stroke-width="2"/>'),
}

# The five foods are drawn with the older campaign's chests, which pay them; this adds the plate of an unknown one.
FOODS = {
    # A food the table does not know: a plate with a question mark.
    "未知": f'<rect x="12" y="12" width="40" height="40" rx="10" fill="#C9B48E" stroke="{OUTLINE}" stroke-width="3"/>'
    f'<path d="M26 26 C26 20 38 20 38 26 C38 31 32 31 32 36" fill="none" stroke="{OUTLINE}" stroke-width="4" '
    f'stroke-linecap="round"/><circle cx="32" cy="43" r="2.8" fill="{OUTLINE}"/>',
}

# The coin shop's hero cards: offer image name -> figure.
CARDS = {
    "羽毛印第安": "feather_ranger", "月卫": "moon_rider", "白毛": "frost_elf", "小红帽": "red_hood",
    "白忍者": "white_ninja", "红恶魔": "red_demon", "美杜莎": "medusa", "蒙面刺客": "masked_assassin", "印第安": "feather_brave",
    # The squads' icons in the collection.
    "豪猪": "porcupine", "脚男": "footman", "白石像": "stone_ox", "大法师": "archmage", "黄骷髅": "skeleton",
}


def locked_row():
    return [
        f'<rect x="2" y="6" width="92" height="88" rx="16" fill="{OUTLINE}" fill-opacity="0.25"/>',
        f'<rect x="2" y="2" width="92" height="88" rx="16" fill="#8E867C" stroke="{OUTLINE}" stroke-width="3"/>',
        '<rect x="8" y="8" width="80" height="10" rx="5" fill="#A8A096"/>',
    ]


def all_pictures():
    pictures = []
    for number, (base, dark, glyph) in CAREERS.items():
        body = badge(base, dark, glyph)
        pictures.append(Picture(f"0UI/Hero/职业图标/icJob@{number}", 64, 64, body))
        pictures.append(Picture(f"0UI/Hero/职业图标/icJob_L@{number}", 96, 96, body, extra={"view": (64, 64)}))
    pictures.append(Picture("0UI/Fight/英雄信息/bgLvUp@0", 96, 96, locked_row(), note="a locked level row"))
    for name, drawing in FOODS.items():
        ground = f'<ellipse cx="32" cy="56" rx="20" ry="4" fill="{OUTLINE}" fill-opacity="0.25"/>'
        pictures.append(Picture(f"Icon/Item/item{name}", 96, 96, [ground, drawing], extra={"view": (64, 64)}))
    for name, figure in CARDS.items():
        pictures.append(Picture(f"Card/Hero/{name}", 128, 128, [head(figure)], extra={"what": f"{name}: its head"}))
    return pictures

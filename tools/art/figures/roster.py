"""Every figure of the game: its key, body plan, palette, the game names it serves and its colour skins.

A row's palette picks the drawing too: `head`, `body` and `weapon` for two-legged figures, `kind` for the
others. Families share a drawing and differ by colour and trim (the skeletons and their king, the two elves,
the feather folk, the ghouls, the shrimps, the apprentice and the archmage, the imp and the red demon).
"""

PLAYER_BLUE = "#4C9BE8"
ENEMY_RED = "#E05A4E"
GOLD = "#F5B83D"
SKIN = "#F6CFA6"

# Two team colours for the figures that both sides field.
TEAM_SKINS = {"team_red": {"team": ENEMY_RED}}

# The older chapters field the mummy in three wrappings.
MUMMY_SKINS = {
    "brown": {"skin": "#B8946A", "main": "#A8845A", "hand": "#B8946A", "legs": "#987650", "eye": "#F5D14A"},
    "green": {"skin": "#B4CC98", "main": "#9CB884", "hand": "#B4CC98", "legs": "#88A470", "eye": "#E05A4E"},
}


def fig(key, rig, names, **palette):
    skins = palette.pop("skins", {})
    return {"key": key, "rig": rig, "names": names, "palette": palette, "skins": skins}


def two(key, names, **palette):
    return fig(key, "TwoLegs", names, **palette)


HEROES = [
    two("mantis_knight", ["Hero_001", "skelUI_001"], head="mantis", skin="#8CCB4E", main="#3F7FC8", trim=ENEMY_RED,
        metal="#C7D0DA", body="armor", weapon="scythe", eye="#F5D14A", claws=True, legs="#5E9E3A", boots="#3F5F8A"),
    two("shadow_cat", ["Hero_002", "skelUI_002"], head="human", skin=SKIN, main="#5B4A8A", trim="#B98CF0",
        gear="hood", hood="#7B5BD6", hood_ears=True, mask=True, mask_colour="#3A3458", weapon="dagger",
        scarf="#B98CF0", legs="#3A3458", boots="#2F2A40"),
    two("egg_sprout", ["Hero_003", "skelUI_003"], head="egg", skin="#FCE3C5", main="#7CCB5A", trim="#F29A8E",
        body="robe", weapon="staff", orb="#9BE15D", boots="#A8743F"),
    two("garlic_turtle", ["Hero_004", "skelUI_004"], head="turtle_mage", skin="#8CC66B", main="#9B6BD6",
        trim=GOLD, shell="#5E9E4A", weapon="wand", orb="#4CC3E8", hand="#8CC66B", legs="#6A4AA4"),
    two("ember_drake", ["Hero_005", "skelUI_005"], head="dragon", skin="#F08A4B", main="#C8453A", trim=GOLD,
        horn="#F4EEDC", body="robe", weapon="staff", orb="#FF8A3D", hand="#F08A4B", boots="#7A3A2A"),
    two("iron_rex", ["Hero_006", "skelUI_006"], head="dragon", skin="#7E9A5E", main="#5F6B78", trim=ENEMY_RED,
        metal="#C7D0DA", armoured=True, teeth=True, angry=True, horn="#C7D0DA", body="armor", weapon="axe",
        hand="#7E9A5E", claws=True, legs="#4A5560"),
    two("tin_dummy", ["Hero_007", "skelUI_007"], head="bucket", skin="#C4CCD4", main="#6C8A4E", trim="#9BE15D",
        metal="#9AA5B1", eye="#9BE15D", weapon="flask", orb="#8CD867", hand="#9AA5B1", legs="#556B3E",
        boots="#5F6B78"),
    two("spark_scout", ["Hero_008", "skelUI_008"], head="human", skin=SKIN, main=PLAYER_BLUE, trim="#F5D14A",
        hair="#F5D14A", hair_style="spiky", weapon="crossbow", orb="#F5D14A", quiver="#A8743F", scarf="#F5D14A",
        legs="#3F5F8A"),
    two("wisp_archer", ["Hero_009", "skelUI_009"], head="ghost", skin="#D6E8F8", main="#5A6FB8", trim="#B7A6F2",
        body="robe", weapon="bow", quiver="#5A6FB8", hand="#D6E8F8", boots="#3A4A80"),
    two("fluff_trapper", ["Hero_010", "skelUI_010"], head="fur", skin="#E89AC8", main="#E89AC8", trim=GOLD,
        body="fur", muzzle="#FBE0EE", weapon="club", spiked=False, haft="#A8743F", hand="#E89AC8",
        legs="#C874A8", boots="#8A4A6A"),
    fig("blaze_hawk", "Flyer", ["Hero_011", "skelUI_011"], skin="#F07C3A", trim="#F5D14A", wing="#E0503A",
        beak=GOLD, angry=True, belly="#FFD27A"),
    fig("azure_dragon", "FourLegs", ["Hero_012", "skelUI_012"], kind="dragon", skin="#4C8FE0", trim="#F5D14A",
        horn="#F4EEDC", belly="#BFE0FA"),
    two("star_sage", ["Hero_013", "skelUI_013"], head="human", skin=SKIN, main="#2F8C8A", trim=GOLD,
        gear="wizard", hat="#3FB3A8", star="#F5D14A", hair="#F4EEDC", hair_style="long", body="robe",
        weapon="staff", orb="#B98CF0", boots="#1F5F5E"),
    two("rat_rogue", ["Hero_014", "skelUI_014"], head="rat", skin="#A39A93", main="#4A3F5C", trim=ENEMY_RED,
        gear="bandana", inner="#F2A9A9", weapon="dagger", scarf=ENEMY_RED, hand="#A39A93", legs="#3A3048"),
    fig("jade_serpent", "Crawler", ["Hero_015", "skelUI_015"], kind="snake", skin="#5FC48A", trim="#2F8C5A",
        belly="#F4E6A6", gem=GOLD, scale=1.3),
    fig("frost_finch", "Flyer", ["Hero_016", "skelUI_016"], skin="#A9DDF5", trim="#5AB0E8", wing="#7CC8F0",
        beak=GOLD, belly="#F4FAFF"),
]

GREEN_SKIN = "#9CC46A"

MONSTERS = [
    two("shield_grunt", ["Mons_001"], head="human", skin=GREEN_SKIN, main="#8A6A4A", trim="#C8A060",
        gear="helmet_plain", metal="#A0A8B0", angry=True, mouth="fang", shield=True, weapon="sword",
        legs="#5A4A3A"),
    two("pebble_slinger", ["Mons_002"], head="rock", skin="#A89C8E", main="#7A6E62", trim="#7CB65A",
        weapon="rock", orb="#9C8E80", hand="#A89C8E", legs="#5A5048"),
    two("pike_imp", ["Mons_003"], head="human", skin=GREEN_SKIN, main="#6A7A3A", trim=ENEMY_RED,
        gear="helmet", metal="#A0A8B0", angry=True, mouth="fang", weapon="spear", legs="#4A5A2A"),
    two("club_brute", ["Mons_004"], head="ogre", skin="#D9965A", main="#7A5A3A", trim="#5A3A2A", body="fur",
        muzzle="#B88A5A", weapon="club", hand="#D9965A", legs="#5A4030", hair="#3A2A20"),
    two("sword_ghoul", ["Mons_005"], head="human", skin="#A7C9A0", main="#5A6A8A", trim="#C8C0A8",
        hair="#3A3A4A", hair_style="fringe", mouth="frown", eye_style="glow", eye="#F5F0C0", weapon="sword",
        stitches=True,
        legs="#3F4A60", blade="#B8C2CF"),
    two("knife_ghoul", ["Mons_006"], head="human", skin="#B8C09A", main="#8A5A6A", trim="#C8C0A8",
        hair="#5A3A2A", hair_style="fringe", mouth="frown", eye_style="glow", eye="#F5F0C0", weapon="dagger",
        stitches=True,
        legs="#5A3A48"),
    two("goblin", ["怪物_哥布林", "Mons_哥布林"], head="goblin", skin="#7DBE4F", main="#7A5A3A", trim="#C8A060", weapon="dagger",
        hand="#7DBE4F", legs="#5A4030"),
    two("frog", ["怪物_青蛙", "Mons_青蛙"], head="frog", skin="#6CC04A", main="#3F8C9A", trim=GOLD, weapon="trident",
        hand="#6CC04A", legs="#6CC04A", boots="#4E9E3A"),
    two("treant", ["怪物_树人", "Mons_树人"], head="tree", skin="#9C6B3F", leaves="#6DBE4B", main="#8A5A34", trim="#6DBE4B",
        body="bark", weapon="club", spiked=False, haft="#6B4A32", hand="#8A5A34", legs="#7A4E2E",
        boots="#5A3A24"),
    two("deer_skull", ["怪物_鹿头怪", "Mons_鹿头蛇"], head="deer", skin="#EDE3CF", main="#5A4A6A", trim="#9BE15D", body="robe",
        weapon="staff", orb="#9BE15D", hand="#8A7A9A", boots="#3A2E48", eye="#9BE15D"),
    fig("alien_grub", "Crawler", ["怪物_异性虫", "Mons_异虫1"], kind="bug", skin="#B07BD6", trim="#F5D14A", eye="#9BE15D", scale=1.2),
    fig("alien_gnat", "Flyer", ["怪物_异性蚊", "Mons_异虫2"], kind="bug", skin="#8A6BC4", trim="#6A4AA4", wing="#C8F0FF",
        eye=ENEMY_RED),
    fig("spike_snail", "Crawler", ["克系怪物_戳戳螺", "Mons克系_戳戳螺"], kind="snail", skin="#9CC4B0", trim="#C46AA0", scale=1.2),
    fig("spike_fish", "Flyer", ["克系怪物_戳戳鱼", "Mons克系_戳戳鱼"], kind="fish", skin="#5AB0C8", trim=ENEMY_RED, belly="#DFF4F8",
        wing="#3F8CA8"),
    fig("green_shrimp", "Crawler", ["克系怪物_绿虾", "Mons克系_绿虾"], kind="shrimp", skin="#7CC86A", trim="#4E9E3F", scale=1.2),
    fig("kiss_shrimp", "Crawler", ["克系怪物_远程亲亲虾", "Mons克系_远程亲亲虾"], kind="shrimp", skin="#F08AA8", trim="#C85A7A",
        lips="#E0304E", scale=1.2),
]

# The squads' soldiers, and the older heroes whose drawing they share.
SQUADS_AND_OLD = [
    fig("porcupine", "FourLegs", ["FM豪猪", "Hero_豪猪", "豪猪"], kind="porcupine", skin="#B08A66", trim="#5A4032",
        muzzle="#E8CFB0"),
    two("footman", ["FM脚男", "Hero_灰色士兵"], head="human", skin=SKIN, main="#8C8494", trim="#C8C0B8",
        gear="helmet_plain", metal="#A8B0B8", shield=True, shield_colour="#8C8494", weapon="spear",
        legs="#5A5460", mouth="flat"),
    fig("frost_ox", "FourLegs", ["FM冰棘兽", "Group_BaiShiXiang"], kind="ice", skin="#DCEBF5", trim="#7CC8F0",
        horn="#F4EEDC", eye="#4CC3E8"),
    fig("stone_ox", "FourLegs", ["白石像", "Hero_BaiShiXiang"], kind="stone", skin="#E4E0D8", trim="#B8B0A4",
        horn=GOLD, eye="#7EE0F0"),
    two("hawk_scout", ["FM苍鹰", "Group_YuMao"], head="human", skin=SKIN, main="#6A8AA0", trim="#3F6A8A",
        gear="feathers", feather="#F4EEDC", hair="#3A2A20", hair_style="fringe", weapon="bow", quiver="#6A8AA0",
        legs="#4A5A6A"),
    two("feather_ranger", ["羽毛印第安"], head="human", skin=SKIN, main="#C8783A", trim=ENEMY_RED, gear="feathers",
        feather="#F5D14A", hair="#3A2A20", hair_style="long", weapon="bow", quiver="#C8783A", legs="#8A4E2A",
        cape="#E0A050"),
    two("feather_brave", ["印第安"], head="human", skin=SKIN, main="#4E8E5A", trim="#F5D14A", gear="feathers",
        feather="#F4EEDC", hair="#3A2A20", hair_style="fringe", weapon="axe", angry=True, legs="#3F6A48"),
    two("imp", ["FM红恶魔", "Group_红恶魔"], head="human", skin="#E0604E", main="#5A2A3A", trim=GOLD, gear="horns",
        mouth="fang", weapon="trident", legs="#4A2030", boots="#2F1A24", hand="#E0604E"),
    two("red_demon", ["红恶魔", "Hero_HongEMo"], head="human", skin="#C8383A", main="#3A2030", trim=GOLD,
        gear="horns", big_horns=True, horn="#2F2A40", angry=True, mouth="fang", cape="#7A2A3A", body="robe",
        weapon="staff", orb="#FF8A3D", hand="#C8383A", boots="#2F1A24"),
    two("apprentice", ["FM小法师", "Group_DaFaShi"], head="human", skin=SKIN, main="#4C7BD0", trim=GOLD,
        gear="wizard", hat=PLAYER_BLUE, hair="#8A5A3C", hair_style="fringe", body="robe", weapon="wand",
        orb="#F5D14A", boots="#2F4A8A"),
    two("archmage", ["大法师", "Hero_DaFaShi"], head="human", skin=SKIN, main="#6A4AA4", trim=GOLD, gear="wizard",
        hat="#7B5BD6", star="#F5D14A", hair="#F4EEDC", hair_style="long", body="robe", weapon="staff",
        orb="#4CC3E8", cape="#3A2E68", boots="#3A2E68"),
    two("skeleton", ["FM骷髅", "Group_KuLou"], head="skull", skin="#EDE3CF", bone="#EDE3CF", main="#EDE3CF",
        trim="#8A5A3C", body="bones", gear="helmet_plain", metal="#A0A8B0", weapon="sword", shield=True,
        shield_colour="#8A6A4A", boots="#5A4A3A", eye="#7EE0F0"),
    two("skeleton_king", ["骷髅王", "Hero_HuangKuLuo"], head="skull", skin="#F0D890", bone="#F0D890",
        main="#F0D890", trim=ENEMY_RED, body="bones", gear="crown", cape="#A8303A", weapon="axe",
        blade="#F5D14A", boots="#5A3A2A", eye="#E05A4E"),
    two("shade_elf", ["FM白虎", "Group_BaiHu"], head="human", skin="#9C8BC8", main="#3A3458", trim="#B98CF0",
        ears="long", hair="#E8E4F4", hair_style="long", weapon="bow", quiver="#3A3458", legs="#2F2A48",
        boots="#2A2438"),
    two("frost_elf", ["白毛", "Hero_BaiMao"], head="human", skin="#C9BCEB", main="#4A6AB8", trim="#DDE6EE",
        ears="long", hair="#FFFFFF", hair_style="long", weapon="bow", quiver="#4A6AB8", legs="#3A4A88",
        boots="#2F3A6A", cape="#7CC8F0"),
    two("mummy", ["木乃伊", "Hero_MuNaiYi"], head="mummy", skin="#E8DDC0", main="#D9CBA8", trim=GOLD, body="wraps",
        weapon="staff", orb="#9BE15D", hand="#E8DDC0", legs="#CBBE98", boots="#A8987A", eye=GOLD,
        skins=MUMMY_SKINS),
    two("gladiator", ["角斗士", "Hero_JueDouShi"], head="human", skin="#E8B48A", main="#B0643A", trim=ENEMY_RED,
        gear="helmet", metal="#D8B060", body="armor", angry=True, mouth="flat", shield=True,
        shield_colour="#B0643A", weapon="sword", legs="#7A4A2A"),
    two("medusa", ["美杜莎", "Hero_MeiDuSha"], head="snake_hair", skin="#BEE0B0", hair="#4FAF6A", main="#3F8C6A",
        trim=GOLD, metal=GOLD, weapon="bow", quiver="#3F8C6A", legs="#2F6A50"),
    two("red_hood", ["小红帽"], head="human", skin=SKIN, main="#F6E7C8", trim=ENEMY_RED, gear="hood",
        hood="#D8433A", hair="#8A5A3C", hair_style="fringe", body="robe", weapon="crossbow", orb=ENEMY_RED,
        boots="#6B4A32", scarf="#D8433A"),
    two("ghost_mask", ["鬼面具", "Hero_GuiMianJu"], head="mask", skin=SKIN, main="#3A3458", trim=ENEMY_RED,
        hood="#2F2A48", mask_colour="#F4EEDC", eye=ENEMY_RED, body="robe", weapon="staff", orb=ENEMY_RED,
        boots="#2A2438"),
    two("moon_rider", ["月骑", "Hero_YueWei"], head="human", skin=SKIN, main="#3F4F8A", trim="#7CC8F0",
        gear="helmet", crescent="#F5D14A", metal="#D8E0F0", body="armor", cape="#2F3A6A", weapon="lance", blade="#D8E0F0",
        guard="#F5D14A", legs="#2F3A6A"),
    two("black_bear", ["黑熊", "Hero_HeiXiong"], head="bear", skin="#4A3F45", muzzle="#C8A88A", main="#4A3F45",
        trim=ENEMY_RED, body="fur", angry=True, claws=True, hand="#4A3F45", legs="#3A3035", boots="#2A2428",
        weapon="axe", inner="#C8A88A"),
]

# The heroes and monsters that the newer unit templates field.
TEMPLATE_UNITS = [
    two("red_moon_rider", ["HeroS_YueQi"], head="human", skin=SKIN, main="#8A2F3A", trim=GOLD, gear="helmet",
        crescent=GOLD, metal="#E05A4E", body="armor", cape="#5A1F2A", weapon="crossbow", orb=GOLD,
        legs="#5A2A30", boots="#3A2028"),
    two("white_horn_ox", ["Hero_BaiJiaoNiu"], head="bull", skin="#B07A4E", muzzle="#E8C8A8", horn="#F4EEDC",
        inner="#E8A0A0", main="#8A5A3A", trim=ENEMY_RED, body="fur", weapon="axe", hand="#B07A4E",
        legs="#6A4430", boots="#3A2A20"),
    two("white_ninja", ["Hero_BaiRenZhe", "白忍者"], head="human", skin=SKIN, main="#ECECE6", trim=ENEMY_RED,
        gear="hood", hood="#F4F4F0", mask=True, mask_colour="#D8D8D2", mask_drop=5, scarf=ENEMY_RED, belt=ENEMY_RED,
        weapon="katana", legs="#C8C8C2", boots="#4A4A58"),
    two("ice_maiden", ["Hero_BingNv"], head="human", skin="#F8E2D4", main="#4F7FD0", trim="#DFF4FF",
        gear="crown", crown_colour="#9FE0F8", hair="#DFF4FF", hair_style="long", body="robe",
        weapon="staff", orb="#BFEFFF", guard="#9FE0F8", boots="#2F4A8A"),
    two("pirate_captain", ["Hero_ChuanZhang"], head="human", skin="#E8B48A", main="#2F4A8A", trim=GOLD,
        gear="tricorn", hat="#2F2A40", beard="#5A3A2A", angry=True, mouth="flat", cuff=GOLD, weapon="sword",
        legs="#F4EEDC", boots="#2A2438"),
    two("straw_dummy", ["Hero_Entity"], head="sack", skin="#D8B880", trim="#A8743F", main="#B89060",
        hand="#D8B880", legs="#A8844E", boots="#6B4A32"),
    two("spectator", ["Hero_GuanZhong"], head="human", skin=SKIN, main=GOLD, trim=PLAYER_BLUE, gear="cap",
        hair="#5A3A2A", hair_style="fringe", mouth="grin", weapon="pennant", legs="#3F5F8A"),
    two("red_pirate", ["Hero_HaiDao_Hong"], head="human", skin="#E8B48A", main="#F4EEDC", trim=ENEMY_RED,
        gear="bandana", eyepatch=True, beard="#C8483A", angry=True, scarf=ENEMY_RED, weapon="anchor",
        legs="#3A3458", boots="#2A2428"),
    two("black_boar", ["Hero_HeiZhu", "黑皮野猪"], head="boar", skin="#4A4048", trim="#7A6A70", muzzle="#8A7A80",
        nose="#D89098", inner="#C88A90", main="#7A5A3A", body="fur", weapon="club", hand="#4A4048",
        legs="#3A3035", boots="#2A2428"),
    two("red_swordsman", ["Hero_HongMaoJianKe", "红毛剑客"], head="human", skin=SKIN, main="#8A2F3A", trim=GOLD,
        hair="#D8433A", hair_style="spiky", angry=True, mouth="flat", body="armor", metal="#C7D0DA",
        shield=True, shield_colour="#8A2F3A", weapon="sword", legs="#4A5560", boots="#3A4048"),
    two("gold_cap_miner", ["Hero_JinMaoZiKuangGong"], head="human", skin="#E8B48A", main="#6A7A8A", trim=GOLD,
        gear="miner", hat=GOLD, beard="#F4EEDC", scarf=GOLD, weapon="pickaxe", legs="#4A5A7A",
        boots="#6B4A32"),
    two("blue_cap_miner", ["Hero_LanMaoZiKuangGong"], head="human", skin=SKIN, main="#A8743F", trim=PLAYER_BLUE,
        gear="miner", hat=PLAYER_BLUE, hair="#8A5A3C", hair_style="fringe", scarf=PLAYER_BLUE,
        weapon="pickaxe", legs="#3F5F8A", boots="#5A4030"),
    two("knight", ["Hero_Kinght"], head="human", skin=SKIN, main="#3F7FC8", trim=PLAYER_BLUE, gear="great_helm",
        metal="#C7D0DA", body="armor", shield=True, shield_colour="#3F7FC8", weapon="sword", hand="#C7D0DA",
        legs="#6C7A89", boots="#5F6B78"),
    two("green_claw", ["Hero_LvZhua", "绿爪"], head="lizard", skin="#6CB84A", trim="#F08A4B", main="#5A4A7A",
        body="robe", claws=True, hand="#6CB84A", weapon="wand", orb="#9BE15D", boots="#3A2E48", eye="#F5D14A"),
    two("white_ranger", ["Hero_MaiMaoAC", "白毛弓"], head="human", skin=SKIN, main="#6A8A4A", trim="#A8743F",
        gear="hood", hood="#4E8E5A", open_hood=True, hair="#F4F4F0", hair_style="long", weapon="bow", quiver="#8A5A3C",
        scarf="#4E8E5A", legs="#4A5A3A", boots="#5A4030"),
    two("masked_assassin", ["Hero_MengMianCiKe", "蒙面刺客"], head="human", skin=SKIN, main="#3A3040",
        trim=ENEMY_RED, gear="hood", hood="#2A2438", mask=True, mask_colour="#A8303A", mask_drop=5, angry=True, belt=ENEMY_RED, weapon="dagger", legs="#2A2438", boots="#1F1A24"),
    two("masked_chief", ["Hero_MianJuRen", "面具人"], head="tribal_mask", skin="#A86A44", hair="#3A2A20",
        mask_colour="#D8A060", trim=ENEMY_RED, crown_colour="#C8A060", main="#8A5A3A", body="fur",
        muzzle="#C8A070", weapon="spear", hand="#A86A44", legs="#5A4030", boots="#3A2A20"),
    fig("eye_bat", "Flyer", ["Hero_MonsterA"], kind="eye", skin="#3F8C7A", trim="#2F6A5A", wing="#2F6A5A",
        horn="#F4EEDC", eye=GOLD),
    two("hyena_ghoul", ["Hero_ShiShiGui"], head="hyena", skin="#C8A46A", mane="#4A3426", muzzle="#E8D4A8",
        inner="#8A6A4A", main="#6A5A48", trim="#9BE15D", eye="#C8F060", claws=True, hand="#C8A46A",
        weapon="dagger", blade="#EDE3CF", legs="#4A4038", boots="#A8844E"),
    fig("mammoth", "FourLegs", ["Hero_ShuaiQiYang", "猛犸"], kind="mammoth", skin="#8A5A3C", trim=ENEMY_RED,
        horn="#F4EEDC", tassel=GOLD, paw="#5A3A2A"),
    two("small_archer", ["Hero_SmallAC"], head="human", skin=SKIN, main="#7A5AA0", trim=GOLD, hair="#F4F4F0",
        hair_style="fringe", headband=GOLD, weapon="bow", quiver="#A8743F", legs="#4A3A68", boots="#5A4030"),
    fig("test_wolf", "FourLegs", ["Hero_TestWolf", "Test小狼"], kind="wolf", skin="#8C94A8", trim="#5A6478",
        inner="#F2A9A9", muzzle="#DCE0EA", bolt="#F5D14A"),
    two("fairy", ["Hero_XiaoXianNv"], head="human", skin=SKIN, main="#F6B8D8", trim=GOLD, hair="#F29AC8",
        hair_style="bun", body="robe", wings="#9FD8F8", weapon="wand", orb="#F5D14A", boots="#C874A8"),
    two("brown_swordswoman", ["Hero_ZongMaoNvJianKe"], head="human", skin=SKIN, main="#5A7AA8", trim=GOLD,
        hair="#8A5A3C", hair_style="ponytail", scarf=GOLD, weapon="sword", legs="#3F4A60", boots="#6B4A32"),
    two("yellow_hair", ["Hero_黄毛", "黄毛"], head="human", skin=SKIN, main="#D8583A", trim=GOLD,
        hair="#F5D14A", hair_style="pompadour", plaster=True, angry=True, mouth="grin", scarf="#F4EEDC",
        weapon="club", spiked=False, haft="#C8A060", legs="#5A5460", boots="#F4EEDC"),
    two("pink_wolf", ["Mons_粉红狼", "怪物_粉红狼"], head="wolf", skin="#F29AC8", inner="#FBE0EE",
        muzzle="#FBE0EE", main="#8A4A7A", trim=GOLD, angry=True, body="robe", claws=True, hand="#F29AC8",
        weapon="staff", orb="#FF8AC8", boots="#6A2A5A"),
    two("hammer_wolf", ["Mons_锤子狼", "怪物_锤子狼"], head="wolf", skin="#8A7A6A", scar=True, angry=True,
        muzzle="#D8C8B0", main="#5A4A3A", trim="#C8A060", body="armor", metal="#9AA5B1", weapon="hammer",
        blade="#9AA5B1", claws=True, hand="#8A7A6A", legs="#4A3E34", boots="#3A3028"),
]

SUMMONS = [
    fig("brown_bear", "FourLegs", ["P1棕熊", "棕熊"], kind="bear", skin="#9A6A44", trim=PLAYER_BLUE,
        muzzle="#E0C09A", angry=True, claws=True, team=PLAYER_BLUE, skins=TEAM_SKINS),
    fig("rat", "FourLegs", ["老鼠", "硕鼠", "Hero_LaoShu"], kind="rat", skin="#9C948C", trim="#7A726A", inner="#F2A9A9"),
    fig("turtle", "FourLegs", ["乌龟"], kind="turtle", skin="#8CC66B", trim="#4E8E3A", belly="#E9D9A6"),
    fig("crab", "Crawler", ["螃蟹", "厚血螃蟹"], kind="crab", skin="#E0604E", trim="#F07A5A", scale=1.3),
]

BUILDINGS = [
    fig("giant_tower", "Building", ["Hero_P1Tower"], kind="tower", team=PLAYER_BLUE, skins=TEAM_SKINS),
    fig("castle", "Building", ["Hero_城堡"], kind="castle", team=PLAYER_BLUE, skins=TEAM_SKINS),
]

# Game names that wear a colour skin of a figure rather than its default look.
SKINNED_NAMES = {
    "Hero_P2Tower": ("giant_tower", "team_red"),
    "P2棕熊": ("brown_bear", "team_red"),
    "木乃伊_棕": ("mummy", "brown"),
    "木乃伊_绿": ("mummy", "green"),
}

FIGURES = HEROES + MONSTERS + SQUADS_AND_OLD + TEMPLATE_UNITS + SUMMONS + BUILDINGS

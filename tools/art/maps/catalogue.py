"""The fourteen campaign maps: name, biome, palette and scenery.

One row per map. `picture` is the map picture the catalogue of maps names
(maps 9, 10, 11 and 14 share those of 1, 2, 6 and 8), `plate` the title art.
The palette feeds both the ground recipe and the scenery drawings, so two maps
of one biome family still differ in colour.
"""

from dataclasses import dataclass, field


@dataclass
class CampaignMap:
    id: int
    name: str  # the Chinese name on the title plate
    english: str
    recipe: str
    family: str  # the scenery family, see scenery.py
    palette: dict
    banner: str  # colour of the title plate's band
    picture: str  # "0UI/Map/地图N"
    extra: dict = field(default_factory=dict)


MAPS = [
    CampaignMap(
        id=1, name="翠风森林", english="Green Wind Forest", recipe="meadow", family="forest", banner="#5FA544",
        picture="地图1",
        palette=dict(base="#7FA15C", dark="#6C9150", light="#8FAE68", marks="#6A8E4C", path="#B5A077",
                     flower="#E6D88C", flower2="#E2A9A0", stone="#A9A89A",
                     leaf="#5FA544", wood="#8A5A3A", rock="#A3A2A8", accent="#E86A5A"),
    ),
    CampaignMap(
        id=2, name="黄沙荒野", english="Yellow Sand Wilds", recipe="savanna", family="wasteland", banner="#D39A3A",
        picture="地图2",
        palette=dict(base="#C3AF78", dark="#AE9A64", light="#D2C08A", marks="#9E8A55", path="#CDB38A",
                     stone="#B9AD93",
                     leaf="#9BA04A", wood="#7E5A3C", rock="#B3A089", accent="#D9C28A"),
    ),
    CampaignMap(
        id=3, name="赤岩峡谷", english="Red Rock Canyon", recipe="canyon", family="desert", banner="#C8573C",
        picture="地图3",
        palette=dict(base="#C0876A", dark="#A9745A", light="#CC977B", marks="#94604A", band="#B07058",
                     stone="#C9A088",
                     leaf="#6F9A4E", wood="#8C6446", rock="#C46F4E", accent="#E8D9BF"),
    ),
    CampaignMap(
        id=4, name="迷雾沼泽", english="Misty Marsh", recipe="swamp", family="swamp", banner="#5C8A6A",
        picture="地图4",
        palette=dict(base="#6F7F58", dark="#5F704C", light="#80906A", marks="#5A6B45", moss="#7C9155",
                     water="#587A72", rim="#5A6C54", shine="#A6C4B8", pad="#6E9450",
                     leaf="#6A8F4A", wood="#5E4A38", rock="#7F8A7A", accent="#C9B458"),
    ),
    CampaignMap(
        id=5, name="落日沙漠", english="Sunset Desert", recipe="desert", family="desert", banner="#E08A3C",
        picture="地图5",
        palette=dict(base="#DDBF88", dark="#C9A874", light="#E8CD9C", marks="#C29E6A", stone="#C8B08E",
                     leaf="#7FA34E", wood="#9A7048", rock="#D0A070", accent="#F2E6CC"),
    ),
    CampaignMap(
        id=6, name="寒霜雪原", english="Frost Plains", recipe="snowfield", family="snow", banner="#5C9CD6",
        picture="地图6",
        palette=dict(base="#E3EAEF", dark="#CBD6E0", light="#F1F5F8", marks="#C2CFDB", ice="#C6DCEB",
                     stone="#A9B5C2",
                     leaf="#4F8A6E", wood="#74584A", rock="#9AA7B6", accent="#9FD3F2"),
    ),
    CampaignMap(
        id=7, name="熔岩火山", english="Lava Peak", recipe="volcanic", family="volcanic", banner="#D9483A",
        picture="地图7",
        palette=dict(base="#544A50", dark="#463D44", light="#625760", marks="#3C3439", stone="#6E6468",
                     lava="#E0683A", lava_light="#F3A54E", glow="#E8743B",
                     leaf="#8A5A48", wood="#3E3236", rock="#5E555C", accent="#F08A3E"),
    ),
    CampaignMap(
        id=8, name="远古遗迹", english="Ancient Ruins", recipe="ruins", family="ruins", banner="#B59A5A",
        picture="地图8",
        palette=dict(base="#8F9870", dark="#7C8560", light="#A0A880", grass="#7A8A55", tile="#A6A58C",
                     stone="#A8A490",
                     leaf="#6E9A4C", wood="#7A5A40", rock="#B4AE9A", accent="#D8CFA8"),
    ),
    CampaignMap(
        id=9, name="幽暗密林", english="Gloomwood", recipe="forest_floor", family="forest", banner="#3F7A4A",
        picture="地图1",
        palette=dict(base="#56613F", dark="#4A5536", light="#66704A", marks="#4C5C34", moss="#5F7440",
                     root="#4A3C2E", leaves=("#8A6A3A", "#7A5C34", "#6F7A3A", "#9A7A44"),
                     leaf="#3F7A4A", wood="#5A4030", rock="#7E8478", accent="#C8A04A"),
    ),
    CampaignMap(
        id=10, name="枯骨荒原", english="Bonewaste", recipe="boneland", family="wasteland", banner="#9A8468",
        picture="地图2",
        palette=dict(base="#A99A82", dark="#95866F", light="#B8AA92", marks="#8E8064", ash="#9C948A",
                     bone="#DCD3BE", stone="#A0968A",
                     leaf="#8A8A4E", wood="#6A5442", rock="#A39A8C", accent="#E6DDC8"),
    ),
    CampaignMap(
        id=11, name="冰晶洞窟", english="Crystal Ice Cave", recipe="ice_cave", family="snow", banner="#4A86C8",
        picture="地图6",
        palette=dict(base="#62788F", dark="#566A80", light="#70869C", marks="#4C5E72", ice="#8FB2CC",
                     glint="#C9E6F5", stone="#7E90A4",
                     leaf="#4A7A80", wood="#5A5058", rock="#7A8CA2", accent="#7FD0F0"),
    ),
    CampaignMap(
        id=12, name="樱落神社", english="Blossom Shrine", recipe="shrine", family="shrine", banner="#D9708A",
        picture="地图12",
        palette=dict(base="#8DA571", dark="#7A915F", light="#9CB380", marks="#7A9660", gravel="#B9B8A6",
                     stone="#BDBAAE", petals=("#EBB2C0", "#E8A3B4", "#F2C8D2"),
                     leaf="#EBA3B6", wood="#7A4E3C", rock="#B8B4A8", accent="#D9463A"),
    ),
    CampaignMap(
        id=13, name="蘑菇秘境", english="Mushroom Hollow", recipe="mushroom_grove", family="swamp", banner="#8A6AC0",
        picture="地图13",
        palette=dict(base="#5F5B72", dark="#524E64", light="#6C6880", marks="#556E5A", moss="#5E7A6A",
                     thread="#B8B0C8", spore="#B6E0A6",
                     leaf="#5E8A6A", wood="#6A5A6A", rock="#7E7A8E", accent="#C27AD8"),
    ),
    CampaignMap(
        id=14, name="暗影废墟", english="Shadow Ruins", recipe="shadow_ruins", family="ruins", banner="#6A4A9A",
        picture="地图8",
        palette=dict(base="#4E4A5C", dark="#423E50", light="#5C586A", marks="#3A3648", tile="#6A6678",
                     stone="#76728A", glow="#9A6AD8", rune="#B48AE6",
                     leaf="#5A6A5A", wood="#4E4048", rock="#6E6A80", accent="#B48AE6"),
    ),
]

# design pixels per world unit, for every picture drawn in the world
PIXELS_PER_UNIT = 96
CAMPAIGN_SIZE = (40, 40)

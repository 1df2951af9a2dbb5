"""The campaign maps' pictures: one ground and the scenery props of each map.

The scene scatters scenery from six lists (bushes, ground grass, ground
stones, trees, rocks, dead trees). Each biome family fills the six lists with
its own drawings; each map draws them in its own palette, so the props of two
maps of one family differ in colour. A map row may replace a family's list.
"""

from dataclasses import dataclass

from svg import Pen
from theme import Picture

import grounds
import props
from catalogue import CAMPAIGN_SIZE, MAPS, PIXELS_PER_UNIT

PEN = Pen(4)

# the six scenery lists, in the order the scene keeps them
LISTS = ("bushes", "ground_grass", "ground_stones", "trees", "rocks", "dead_trees")
LIST_NAMES = {
    "bushes": "障碍物_灌木Prefs",
    "ground_grass": "地表层_草Prefs",
    "ground_stones": "地表层_石头Prefs",
    "trees": "障碍物_树木Prefs",
    "rocks": "障碍物_石头Prefs",
    "dead_trees": "障碍物_枯树Prefs",
}


@dataclass
class Scenery:
    name: str
    draw: object  # (pen, palette) -> props.Prop
    what: str


def S(name, what, draw, **options):
    return Scenery(name, lambda pen, p: draw(pen, p, **options), what)


FAMILIES = {
    "forest": dict(
        bushes=[S("bush", "a round leafy bush", props.bush), S("bush_berries", "a bush with red berries", props.bush, berries="#D9463A")],
        ground_grass=[S("grass", "a grass tuft", props.grass_tuft), S("grass_flowers", "grass with yellow flowers", props.grass_tuft, dots="#F2D45C")],
        ground_stones=[S("pebbles", "three pebbles", props.pebbles)],
        trees=[S("tree", "a broad leafy tree", props.round_tree), S("pine", "a pine", props.pine)],
        rocks=[S("rock", "a boulder", props.rock), S("rock_moss", "a mossy boulder", props.rock, moss="#6E9A48")],
        dead_trees=[S("stump", "a cut stump", props.stump), S("dead_tree", "a bare dead tree", props.dead_tree)],
    ),
    "wasteland": dict(
        bushes=[S("dry_bush", "a thorny tangle of twigs", props.dry_bush)],
        ground_grass=[S("dry_grass", "a dry grass tuft", props.grass_tuft, leaf="#B5A25A")],
        ground_stones=[S("pebbles", "three pebbles", props.pebbles), S("bones", "a skull and a bone", props.bones)],
        trees=[S("acacia", "a flat-topped thorn tree", props.acacia)],
        rocks=[S("rock", "a boulder", props.rock), S("rock_layered", "a layered boulder", props.rock, layered=True)],
        dead_trees=[S("dead_tree", "a bare dead tree", props.dead_tree), S("stump", "a dry stump", props.stump)],
    ),
    "desert": dict(
        bushes=[S("shrub", "a desert shrub", props.dry_bush, green="#8FA85A")],
        ground_grass=[S("dry_grass", "a dry grass tuft", props.grass_tuft, leaf="#BFA45C")],
        ground_stones=[S("pebbles", "three pebbles", props.pebbles), S("bones", "a bleached skull and a bone", props.bones)],
        trees=[S("cactus", "a tall cactus with two arms", props.cactus), S("cactus_small", "a small cactus", props.cactus, small=True)],
        rocks=[S("rock_layered", "a layered sandstone boulder", props.rock, layered=True), S("rock", "a boulder", props.rock)],
        dead_trees=[S("dead_tree", "a bleached dead tree", props.dead_tree, wood="#B89A78")],
    ),
    "swamp": dict(
        bushes=[S("reeds", "reeds with cattails", props.reeds), S("bush", "a dark bush", props.bush)],
        ground_grass=[S("grass", "a marsh grass tuft", props.grass_tuft)],
        ground_stones=[S("pebbles", "three mossy pebbles", props.pebbles)],
        trees=[S("willow", "a drooping marsh tree", props.round_tree, strands=True)],
        rocks=[S("rock_moss", "a mossy boulder", props.rock, moss="#7A9A4A")],
        dead_trees=[S("stump", "a mossy stump", props.stump, moss="#7A9A4A"), S("dead_tree", "a bare dead tree", props.dead_tree)],
    ),
    "snow": dict(
        bushes=[S("bush_frost", "a frosted bush", props.bush, frost=True)],
        ground_grass=[S("grass_frost", "a frozen grass tuft", props.grass_tuft, leaf="#9FB8A8")],
        ground_stones=[S("pebbles", "three icy pebbles", props.pebbles)],
        trees=[S("pine_snow", "a snow-capped pine", props.pine, snow=True)],
        rocks=[S("rock_snow", "a snow-capped boulder", props.rock, snow=True), S("crystals", "a cluster of ice crystals", props.crystals)],
        dead_trees=[S("dead_tree_frost", "a frosted dead tree", props.dead_tree, frost=True)],
    ),
    "volcanic": dict(
        bushes=[S("ember_bush", "a charred bush with embers", props.dry_bush, twig="#3A3034", embers=True)],
        ground_grass=[S("ash_grass", "a tuft of ash grass", props.grass_tuft, leaf="#8A7F78")],
        ground_stones=[S("pebbles", "three basalt pebbles", props.pebbles)],
        trees=[S("obsidian", "an obsidian spire", props.crystals, colour="#4A3E5A"), S("charred_tree", "a charred tree with embers", props.dead_tree, wood="#3A3034", embers=True)],
        rocks=[S("lava_rock", "a rock with glowing cracks", props.rock, glow="#F08A3E")],
        dead_trees=[S("charred_tree", "a charred tree with embers", props.dead_tree, wood="#3A3034", embers=True), S("stump", "a burnt stump", props.stump, wood="#4A3C3A")],
    ),
    "ruins": dict(
        bushes=[S("bush", "a bush", props.bush)],
        ground_grass=[S("grass", "a grass tuft", props.grass_tuft)],
        ground_stones=[S("rubble", "broken masonry", props.pebbles, square=True)],
        trees=[S("pillar", "a broken pillar", props.pillar), S("tree", "a leafy tree", props.round_tree)],
        rocks=[S("block", "a fallen stone block", props.rock, block=True), S("rock", "a boulder", props.rock)],
        dead_trees=[S("dead_tree", "a bare dead tree", props.dead_tree)],
    ),
    "shrine": dict(
        bushes=[S("bush", "a clipped green bush", props.bush, leaf="#6E9A52")],
        ground_grass=[S("grass", "a grass tuft", props.grass_tuft, leaf="#7A9A5A"), S("grass_petals", "grass with fallen petals", props.grass_tuft, leaf="#7A9A5A", dots="#F2C8D2")],
        ground_stones=[S("pebbles", "three pebbles", props.pebbles)],
        trees=[S("blossom_tree", "a blossoming tree", props.round_tree, petals=True), S("pine", "a pine", props.pine, leaf="#4F8A5A")],
        rocks=[S("lantern", "a stone lantern", props.lantern), S("rock", "a boulder", props.rock)],
        dead_trees=[S("stump", "a cut stump", props.stump)],
    ),
}

# lists that one map draws differently from its family
OVERRIDES = {
    10: dict(ground_stones=[S("bones", "a skull and a bone", props.bones), S("pebbles", "three pebbles", props.pebbles)]),
    11: dict(trees=[S("crystals", "a cluster of ice crystals", props.crystals), S("pine_snow", "a snow-capped pine", props.pine, snow=True)]),
    13: dict(trees=[S("giant_mushroom", "a giant spotted mushroom", props.giant_mushroom)],
             rocks=[S("rock_moss", "a mossy boulder", props.rock, moss="#6E9A6A"), S("crystals", "a cluster of glowing crystals", props.crystals, colour="#9FE0B0")]),
    14: dict(trees=[S("pillar", "a broken pillar", props.pillar), S("crystals", "a cluster of violet crystals", props.crystals)],
             bushes=[S("bush", "a dark bush", props.bush)]),
}


def scenery_of(m):
    lists = dict(FAMILIES[m.family])
    lists.update(OVERRIDES.get(m.id, {}))
    empty = [key for key in LISTS if not lists.get(key)]
    if empty:
        raise SystemExit(f"map {m.id}: empty scenery lists {empty}")
    return {key: lists[key] for key in LISTS}


def ground_path(m):
    return f"maps/{m.id}/ground"


def prop_path(m, scenery):
    return f"maps/{m.id}/{scenery.name}"


def ground_picture(m):
    width, height = CAMPAIGN_SIZE
    g, defs = grounds.draw(m.recipe, m.palette, width, height, seed=m.id)
    return Picture(
        ground_path(m),
        width * PIXELS_PER_UNIT,
        height * PIXELS_PER_UNIT,
        g.finish(),
        defs,
        extra=dict(view=(width, height), what=f"ground of map {m.id} {m.name}: {m.recipe.replace('_', ' ')}", map=m),
    )


def prop_pictures(m):
    seen = {}
    for key, entries in scenery_of(m).items():
        for scenery in entries:
            if scenery.name in seen:
                continue
            prop = scenery.draw(PEN, m.palette)
            seen[scenery.name] = Picture(
                prop_path(m, scenery), prop.width, prop.height, prop.body, extra=dict(what=scenery.what, map=m)
            )
    return list(seen.values())


def all_pictures():
    pictures = []
    for m in MAPS:
        pictures.append(ground_picture(m))
        pictures += prop_pictures(m)
    return pictures

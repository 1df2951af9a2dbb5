// The campaign's scenery: for each map, the six lists of the scatterer, and a template for every prop they name
// ("Prefabs/Scenery/<map>/<prop>"): the map's own picture standing on its foot, sorted by height among the units,
// with no collider. Sizes are the pictures' own at 96 design pixels to the world unit.

#include "content/scenes/campaign/campaign_scenery.h"

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/campaign/camp_tree_man.h"
#include "game/core/widgets/depth_sort.h"
#include "game/core/widgets/see_through_prop.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace zorvak {
namespace {

// Both sides of a picture are divided by this, so its proportions hold. The tree, 192 by 232
// pixels, becomes 2 by about 2.42 world units.
constexpr float kPixelsPerUnit = 96;

// One row serves every map that uses the prop name, so pictures of the same prop on different maps
// must share one size and foot. The name is a view of a string literal, which lets copies of a row
// be kept for as long as the program runs.
struct PropSize {
    std::string_view name;
    int width = 0;
    int height = 0;
    /// The foot, as a share of the height from the bottom edge.
    float pivotY = 0;
};

/// Space-separated prop names per list.
struct MapScenery {
    // Serves twice: compared as text with the id asked for, and placed as the folder name in
    // template and picture paths.
    std::string_view map;
    // In this and the five lists below, exactly one space goes between names. A doubled space
    // would yield an empty name, which matches no row of kPropSizes.
    std::string_view bushes;
    std::string_view grass;
    std::string_view groundStones;
    std::string_view trees;
    std::string_view rocks;
    std::string_view deadTrees;
};

// clang-format off
constexpr PropSize kPropSizes[] = {
    {.name = "acacia", .width = 224, .height = 208, .pivotY = 0.067f},
    {.name = "ash_grass", .width = 80, .height = 60, .pivotY = 0.233f},
    {.name = "block", .width = 144, .height = 112, .pivotY = 0.125f},
    {.name = "blossom_tree", .width = 192, .height = 232, .pivotY = 0.060f},
    {.name = "bones", .width = 112, .height = 72, .pivotY = 0.194f},
    {.name = "bush", .width = 128, .height = 104, .pivotY = 0.135f},
    {.name = "bush_berries", .width = 128, .height = 104, .pivotY = 0.135f},
    {.name = "bush_frost", .width = 128, .height = 104, .pivotY = 0.135f},
    {.name = "cactus", .width = 112, .height = 176, .pivotY = 0.080f},
    {.name = "cactus_small", .width = 88, .height = 112, .pivotY = 0.125f},
    {.name = "charred_tree", .width = 176, .height = 224, .pivotY = 0.062f},
    {.name = "crystals", .width = 112, .height = 144, .pivotY = 0.097f},
    {.name = "dead_tree", .width = 176, .height = 224, .pivotY = 0.062f},
    {.name = "dead_tree_frost", .width = 176, .height = 224, .pivotY = 0.062f},
    {.name = "dry_bush", .width = 128, .height = 104, .pivotY = 0.135f},
    {.name = "dry_grass", .width = 80, .height = 60, .pivotY = 0.233f},
    {.name = "ember_bush", .width = 128, .height = 104, .pivotY = 0.135f},
    {.name = "giant_mushroom", .width = 192, .height = 224, .pivotY = 0.062f},
    {.name = "grass", .width = 80, .height = 60, .pivotY = 0.233f},
    {.name = "grass_flowers", .width = 80, .height = 60, .pivotY = 0.233f},
    {.name = "grass_frost", .width = 80, .height = 60, .pivotY = 0.233f},
    {.name = "grass_petals", .width = 80, .height = 60, .pivotY = 0.233f},
    {.name = "lantern", .width = 96, .height = 176, .pivotY = 0.080f},
    {.name = "lava_rock", .width = 144, .height = 112, .pivotY = 0.125f},
    {.name = "obsidian", .width = 112, .height = 144, .pivotY = 0.097f},
    {.name = "pebbles", .width = 96, .height = 56, .pivotY = 0.250f},
    {.name = "pillar", .width = 112, .height = 208, .pivotY = 0.067f},
    {.name = "pine", .width = 160, .height = 248, .pivotY = 0.056f},
    {.name = "pine_snow", .width = 160, .height = 248, .pivotY = 0.056f},
    {.name = "reeds", .width = 96, .height = 136, .pivotY = 0.103f},
    {.name = "rock", .width = 144, .height = 112, .pivotY = 0.125f},
    {.name = "rock_layered", .width = 144, .height = 112, .pivotY = 0.125f},
    {.name = "rock_moss", .width = 144, .height = 112, .pivotY = 0.125f},
    {.name = "rock_snow", .width = 144, .height = 112, .pivotY = 0.125f},
    {.name = "rubble", .width = 96, .height = 56, .pivotY = 0.250f},
    {.name = "shrub", .width = 128, .height = 104, .pivotY = 0.135f},
    {.name = "stump", .width = 112, .height = 88, .pivotY = 0.159f},
    {.name = "tree", .width = 192, .height = 232, .pivotY = 0.060f},
    {.name = "willow", .width = 192, .height = 232, .pivotY = 0.060f},
};

// Each name used here must have a row in kPropSizes, because registerProps takes the size lookup
// as successful. A name may stand in two lists of one map, as crystals does for map 11 and
// charred_tree for map 7.
constexpr MapScenery kMapScenery[] = {
    {.map = "1", .bushes = "bush bush_berries", .grass = "grass grass_flowers", .groundStones = "pebbles", .trees = "tree pine", .rocks = "rock rock_moss", .deadTrees = "stump dead_tree"},
    {.map = "2", .bushes = "dry_bush", .grass = "dry_grass", .groundStones = "pebbles bones", .trees = "acacia", .rocks = "rock rock_layered", .deadTrees = "dead_tree stump"},
    {.map = "3", .bushes = "shrub", .grass = "dry_grass", .groundStones = "pebbles bones", .trees = "cactus cactus_small", .rocks = "rock_layered rock", .deadTrees = "dead_tree"},
    {.map = "4", .bushes = "reeds bush", .grass = "grass", .groundStones = "pebbles", .trees = "willow", .rocks = "rock_moss", .deadTrees = "stump dead_tree"},
    {.map = "5", .bushes = "shrub", .grass = "dry_grass", .groundStones = "pebbles bones", .trees = "cactus cactus_small", .rocks = "rock_layered rock", .deadTrees = "dead_tree"},
    {.map = "6", .bushes = "bush_frost", .grass = "grass_frost", .groundStones = "pebbles", .trees = "pine_snow", .rocks = "rock_snow crystals", .deadTrees = "dead_tree_frost"},
    {.map = "7", .bushes = "ember_bush", .grass = "ash_grass", .groundStones = "pebbles", .trees = "obsidian charred_tree", .rocks = "lava_rock", .deadTrees = "charred_tree stump"},
    {.map = "8", .bushes = "bush", .grass = "grass", .groundStones = "rubble", .trees = "pillar tree", .rocks = "block rock", .deadTrees = "dead_tree"},
    {.map = "9", .bushes = "bush bush_berries", .grass = "grass grass_flowers", .groundStones = "pebbles", .trees = "tree pine", .rocks = "rock rock_moss", .deadTrees = "stump dead_tree"},
    {.map = "10", .bushes = "dry_bush", .grass = "dry_grass", .groundStones = "bones pebbles", .trees = "acacia", .rocks = "rock rock_layered", .deadTrees = "dead_tree stump"},
    {.map = "11", .bushes = "bush_frost", .grass = "grass_frost", .groundStones = "pebbles", .trees = "crystals pine_snow", .rocks = "rock_snow crystals", .deadTrees = "dead_tree_frost"},
    {.map = "12", .bushes = "bush", .grass = "grass grass_petals", .groundStones = "pebbles", .trees = "blossom_tree pine", .rocks = "lantern rock", .deadTrees = "stump"},
    {.map = "13", .bushes = "reeds bush", .grass = "grass", .groundStones = "pebbles", .trees = "giant_mushroom", .rocks = "rock_moss crystals", .deadTrees = "stump dead_tree"},
    {.map = "14", .bushes = "bush", .grass = "grass", .groundStones = "rubble", .trees = "pillar crystals", .rocks = "block rock", .deadTrees = "dead_tree"},
};
// clang-format on

std::string templatePath(std::string_view map, std::string_view prop)
{
    // Registration and the scatterer's lists both build their paths here, which keeps them
    // identical: map 4 with willow gives "Prefabs/Scenery/4/willow" on both sides. A path built
    // elsewhere could name a template that was never registered.
    return fmt::format("Prefabs/Scenery/{}/{}", map, prop);
}

// The result holds views into the text passed in, not copies, so that text must outlive them. The
// tables' literals do.
std::vector<std::string_view> propsOf(std::string_view list)
{
    std::vector<std::string_view> props;
    while (!list.empty()) {
        // For "tree pine" the first pass finds the space at 4, stores "tree" and goes on with
        // "pine". The second finds none, and substr with npos as its count takes all that is left.
        const auto space = list.find(' ');
        props.push_back(list.substr(0, space));
        // The last name needs its own case: npos + 1 wraps to 0, so substr would return the same
        // text again and the loop would not end.
        list = space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
    }
    return props;
}

// Turns one list into owned path strings, in the order written and with repeats kept. An empty
// list gives an empty vector.
std::vector<std::string> templatesOf(std::string_view map, std::string_view list)
{
    std::vector<std::string> paths;
    for (const std::string_view prop : propsOf(list))
        paths.push_back(templatePath(map, prop));
    return paths;
}

void buildProp(GameObject& root, std::string picture, const PropSize& size)
{
    auto& sprite = root.add<SpriteRenderer>();
    sprite.setPicture(std::move(picture));
    // The casts make this a float division and satisfy the braces, which refuse a narrowing from
    // int. The acacia, 224 by 208, comes to about 2.33 by 2.17 units.
    sprite.size = {static_cast<float>(size.width) / kPixelsPerUnit, static_cast<float>(size.height) / kPixelsPerUnit};
    // Centred sideways and raised to the foot: for the tree, 0.060 of 232 pixels puts the pivot
    // about 14 pixels above the bottom edge, so the object's position is where the trunk meets the
    // ground.
    sprite.pivot = {0.5f, size.pivotY};
    root.add<TreeSortByPivot>();
    root.add<SeeThroughProp>();
}

// Makes one registration per map and prop. A prop shared by several maps is registered once for
// each, since both its path and its picture carry the map id.
std::vector<TemplateRegistration> registerProps()
{
    std::vector<TemplateRegistration> registrations;
    for (const MapScenery& scenery : kMapScenery) {
        // Gathers the names of all six lists first, so that one found in two lists is registered
        // once. Map 11 names eight props, crystals twice, and gets seven registrations.
        std::vector<std::string_view> props;
        for (const std::string_view list :
             {scenery.bushes, scenery.grass, scenery.groundStones, scenery.trees, scenery.rocks, scenery.deadTrees})
            for (const std::string_view prop : propsOf(list))
                if (std::ranges::find(props, prop) == props.end())
                    props.push_back(prop);
        for (const std::string_view prop : props) {
            // The iterator is dereferenced below without a test, so a prop added to kMapScenery
            // needs its row in kPropSizes at the same time.
            const auto size = std::ranges::find(kPropSizes, prop, &PropSize::name);
            const std::string picture = fmt::format("maps/{}/{}", scenery.map, prop);
            // The builder captures the picture path and the size row by value, as it can run after
            // this loop's locals are gone. It is not mutable, so each run copies the path into
            // buildProp and leaves its own intact for the next prop.
            registrations.emplace_back(templatePath(scenery.map, prop),
                                       [picture, found = *size](GameObject& root) { buildProp(root, picture, found); });
        }
    }
    return registrations;
}

// Filled during static initialisation. The tables it reads are constexpr and therefore ready by
// then, whatever order other files initialise in.
const std::vector<TemplateRegistration> kProps = registerProps();

} // namespace

SceneryLists sceneryListsFor(const std::string& mapId)
{
    // The match is on the exact text: "1" finds the first row, while "01" finds none.
    const auto found = std::ranges::find(kMapScenery, mapId, &MapScenery::map);
    if (found == std::end(kMapScenery))
        return {};
    // Designated initialisers must follow the order in which SceneryLists declares its fields. Two
    // fields end in 石头Prefs and are easily swapped: groundStones feeds the 地表层 one, rocks the 障碍物
    // one.
    return SceneryLists{.障碍物_灌木Prefs = templatesOf(found->map, found->bushes),
                        .地表层_草Prefs = templatesOf(found->map, found->grass),
                        .地表层_石头Prefs = templatesOf(found->map, found->groundStones),
                        .障碍物_树木Prefs = templatesOf(found->map, found->trees),
                        .障碍物_石头Prefs = templatesOf(found->map, found->rocks),
                        .障碍物_枯树Prefs = templatesOf(found->map, found->deadTrees)};
}

} // namespace zorvak

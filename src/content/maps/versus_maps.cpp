// The five versus map templates, "Prefabs/Map/map" + key: the ground, its walls and trees with their colliders
// (on the obstacle layer, which the walking grid avoids), and the two deployment veils of `MapFightManage`, which
// only stop dragging. The veil `布局障碍物_左` shows while the player stands left, so it covers the right half (and
// both veils the ground's outer edges).
// Pictures, footprints and places are those of docs/maps.md.

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/widgets/depth_sort.h"
#include "game/core/widgets/see_through_prop.h"
#include "game/units/common/box_collider.h"
#include "game/versus/fight/map_fight_manage.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace zorvak {
namespace {

constexpr float kPixelsPerUnit = 96;
// In units and centred on the root, so the ground runs from -20.5 to 20.5 across and from -12.5 to
// 12.5 up. Layout places must stay inside that.
constexpr glm::vec2 kGround{41, 25};
// Half the ground's width and its whole height, so the two veils meet at x = 0. Change it together
// with kGround.
constexpr glm::vec2 kVeil{20.5f, 25};
/// How far beyond the ground the veils keep a drop off.
constexpr float kEdge = 20;
// Lower than kVeilLayer, so that a veil is drawn over the ground.
constexpr int kGroundLayer = -100;
constexpr int kVeilLayer = -50;

/// A wall or tree picture: its size in pixels, the foot's height in the picture and its collider.
struct Prop {
    // Matched against Placed::prop and also the last part of the picture's path.
    std::string_view name;
    std::string_view tag;
    glm::vec2 pixels;
    // A fraction of the picture's height: 0.125 of a wall's 112 pixels puts the foot at 14 pixels.
    float pivotY;
    // In units, not pixels, and centred on the foot. The arena's tree is drawn 2 by 2.42 units but
    // blocks only 0.8 by 0.5, so units can pass close behind its crown.
    glm::vec2 footprint;
};

// One standing prop: x and y are where its foot goes, in units from the middle of the ground.
struct Placed {
    std::string_view prop;
    float x;
    float y;
};

// The spans only point at the arrays below, which therefore have to be constants that live as long
// as kMaps.
struct VersusMap {
    std::string_view key;
    std::span<const Prop> props;
    std::span<const Placed> layout;
};

// Tags, not names: "wall" and "wall_v" share one tag, and so do "tree" and "tree_round".
constexpr std::string_view kWall = "围墙";
constexpr std::string_view kTree = "Tree";

constexpr std::array kArenaProps{
    Prop{"wall", kWall, {320, 112}, 0.125f, {3.0f, 0.4f}},
    Prop{"wall_v", kWall, {96, 320}, 0.044f, {0.4f, 3.0f}},
    Prop{"tree", kTree, {192, 232}, 0.060f, {0.8f, 0.5f}},
};
constexpr std::array kRuinsProps{
    Prop{"wall", kWall, {320, 128}, 0.109f, {3.1f, 0.7f}},
    Prop{"wall_v", kWall, {96, 336}, 0.042f, {0.7f, 3.2f}},
    Prop{"tree", kTree, {112, 208}, 0.067f, {0.9f, 0.45f}},
};
constexpr std::array kThicketProps{
    Prop{"wall", kWall, {320, 112}, 0.125f, {3.0f, 0.6f}},
    Prop{"wall_v", kWall, {96, 320}, 0.044f, {0.6f, 3.0f}},
    Prop{"tree", kTree, {160, 248}, 0.056f, {0.7f, 0.45f}},
    Prop{"tree_round", kTree, {192, 232}, 0.060f, {0.8f, 0.5f}},
};
constexpr std::array kIsleProps{
    Prop{"wall", kWall, {320, 120}, 0.117f, {3.0f, 0.8f}},
    Prop{"wall_v", kWall, {128, 320}, 0.044f, {0.9f, 3.0f}},
    Prop{"tree", kTree, {224, 272}, 0.051f, {0.6f, 0.4f}},
};
constexpr std::array kSquareProps{
    Prop{"wall", kWall, {320, 128}, 0.109f, {3.1f, 0.7f}},
    Prop{"wall_v", kWall, {96, 336}, 0.042f, {0.7f, 3.2f}},
    Prop{"tree", kTree, {144, 288}, 0.049f, {1.1f, 0.6f}},
};

// In all five layouts a prop off the middle line has a twin at -x, so both halves offer the same
// cover; keep to pairs when moving one. The order sets the number in the object's name: the first
// wall here is the ninth entry and becomes "wall_9".
constexpr std::array kArenaLayout{
    Placed{"tree", -7, 9.5f},    Placed{"tree", 7, 9.5f},    Placed{"tree", -14, 8.5f},    Placed{"tree", 14, 8.5f},
    Placed{"tree", -3, -9.5f},   Placed{"tree", 3, -9.5f},   Placed{"tree", -12, -9.5f},   Placed{"tree", 12, -9.5f},
    Placed{"wall", -7.5f, 6.8f}, Placed{"wall", 7.5f, 6.8f}, Placed{"wall", -7.5f, -6.8f}, Placed{"wall", 7.5f, -6.8f},
    Placed{"wall_v", -16.5f, 0}, Placed{"wall_v", 16.5f, 0},
};
// The side walls come in two pieces. With footprints 3.2 high at y = 4 and y = -4, they leave a
// gap from -2.4 to 2.4 to walk through.
constexpr std::array kRuinsLayout{
    Placed{"tree", -5, 9.5f},  Placed{"tree", 5, 9.5f},  Placed{"tree", -13, 9.5f}, Placed{"tree", 13, 9.5f},
    Placed{"tree", -9, -9.5f}, Placed{"tree", 9, -9.5f}, Placed{"wall", -7, 6.5f},  Placed{"wall", 7, 6.5f},
    Placed{"wall", -7, -6.5f}, Placed{"wall", 7, -6.5f}, Placed{"wall_v", -16, 4},  Placed{"wall_v", 16, 4},
    Placed{"wall_v", -16, -4}, Placed{"wall_v", 16, -4}, Placed{"tree", 0, 10.5f},  Placed{"tree", 0, -10},
};
// The one layout without a level wall below the middle.
constexpr std::array kThicketLayout{
    Placed{"tree", -3, 9.5f},         Placed{"tree", 3, 9.5f},
    Placed{"tree_round", -8, 10},     Placed{"tree_round", 8, 10},
    Placed{"tree", -13, 9},           Placed{"tree", 13, 9},
    Placed{"tree", -17, 5},           Placed{"tree", 17, 5},
    Placed{"tree", -5, -9.5f},        Placed{"tree", 5, -9.5f},
    Placed{"tree_round", -11, -10},   Placed{"tree_round", 11, -10},
    Placed{"tree", -17, -6},          Placed{"tree", 17, -6},
    Placed{"tree", -10.5f, 11.5f},    Placed{"tree", 10.5f, 11.5f},
    Placed{"tree", -15.5f, 11},       Placed{"tree", 15.5f, 11},
    Placed{"tree_round", -19, 9},     Placed{"tree_round", 19, 9},
    Placed{"tree", -1.5f, -11.5f},    Placed{"tree", 1.5f, -11.5f},
    Placed{"tree", -15, -11},         Placed{"tree", 15, -11},
    Placed{"tree_round", -19, -9.5f}, Placed{"tree_round", 19, -9.5f},
    Placed{"tree", -19, 1},           Placed{"tree", 19, 1},
    Placed{"tree", 0, 11.5f},         Placed{"wall", -7.5f, 6.5f},
    Placed{"wall", 7.5f, 6.5f},       Placed{"wall_v", -15, -1.5f},
    Placed{"wall_v", 15, -1.5f},
};
constexpr std::array kIsleLayout{
    Placed{"tree", -6, 8.5f},    Placed{"tree", 6, 8.5f},    Placed{"tree", -13, 8},     Placed{"tree", 13, 8},
    Placed{"tree", -9, -8.5f},   Placed{"tree", 9, -8.5f},   Placed{"tree", -16, -7.5f}, Placed{"tree", 16, -7.5f},
    Placed{"wall", -7, 6},       Placed{"wall", 7, 6},       Placed{"wall", -7, -6},     Placed{"wall", 7, -6},
    Placed{"wall_v", -16.5f, 0}, Placed{"wall_v", 16.5f, 0},
};
constexpr std::array kSquareLayout{
    Placed{"tree", -4, 9.5f},     Placed{"tree", 4, 9.5f},     Placed{"tree", -10, 10},     Placed{"tree", 10, 10},
    Placed{"tree", -16, 8},       Placed{"tree", 16, 8},       Placed{"tree", -7, -9.5f},   Placed{"tree", 7, -9.5f},
    Placed{"tree", -14, -9.5f},   Placed{"tree", 14, -9.5f},   Placed{"wall", -7.5f, 6.5f}, Placed{"wall", 7.5f, 6.5f},
    Placed{"wall", -7.5f, -6.5f}, Placed{"wall", 7.5f, -6.5f}, Placed{"wall_v", -16.5f, 0}, Placed{"wall_v", 16.5f, 0},
    Placed{"tree", 0, 8.5f},      Placed{"tree", 0, -8.5f},
};

// The key is both the end of the template's name and the picture folder. The registrations at the
// end pick rows by index, so the order here has to match theirs.
constexpr std::array kMaps{
    VersusMap{"新地图", kArenaProps, kArenaLayout},   VersusMap{"巨神遗迹", kRuinsProps, kRuinsLayout},
    VersusMap{"密林", kThicketProps, kThicketLayout}, VersusMap{"海岛", kIsleProps, kIsleLayout},
    VersusMap{"石林", kSquareProps, kSquareLayout},
};

// For example "maps/versus/海岛/wall".
std::string pictureOf(std::string_view key, std::string_view name)
{
    return "maps/versus/" + std::string(key) + "/" + std::string(name);
}

const Prop* findProp(const VersusMap& map, std::string_view name)
{
    for (const Prop& prop : map.props)
        if (prop.name == name)
            return &prop;
    return nullptr;
}

// A name that the map's props lack is skipped, yet its index is used up, so the names of later
// props do not shift.
void addProp(GameObject& root, const VersusMap& map, const Placed& placed, int index)
{
    const Prop* prop = findProp(map, placed.prop);
    if (!prop)
        return;
    GameObject& made = world().createObject(std::string(placed.prop) + "_" + std::to_string(index), &root);
    made.setTag(std::string(prop->tag));
    made.transform().setLocalPosition({placed.x, placed.y, 0});
    auto& sprite = made.add<SpriteRenderer>();
    sprite.setPicture(pictureOf(map.key, prop->name));
    sprite.size = prop->pixels / kPixelsPerUnit;
    // With the pivot at the foot, the placed point and the collider both mark where the prop
    // touches the ground, not the middle of its picture.
    sprite.pivot = {0.5f, prop->pivotY};
    made.add<TreeSortByPivot>();
    made.add<SeeThroughProp>();
    made.add<BoxCollider>(prop->footprint, glm::vec2{0, 0}, layers::kObstacle);
}

/// A frame of unseen colliders round the ground, child of a veil at `veilX`: without it a hero could be dropped
/// beside the map, where nothing keeps it on its half.
void addEdges(GameObject& veil, float veilX)
{
    // Half the ground plus half a strip puts the strip's inner side right on the ground's edge:
    // 20.5 + 10 = 30.5, so the right strip covers x from 20.5 to 40.5.
    const float outerX = kGround.x / 2 + kEdge / 2;
    const float outerY = kGround.y / 2 + kEdge / 2;
    // The upper and lower strips take in the corners, 41 + 2 * 20 = 81 wide, while the side strips
    // are only as high as the ground. The frame closes without overlaps.
    const glm::vec2 across{kGround.x + 2 * kEdge, kEdge};
    const glm::vec2 down{kEdge, kGround.y};
    const std::array<std::pair<glm::vec2, glm::vec2>, 4> edges{{
        {{-outerX, 0}, down},
        {{outerX, 0}, down},
        {{0, outerY}, across},
        {{0, -outerY}, across},
    }};
    int index = 0;
    for (const auto& [at, size] : edges) {
        GameObject& edge = world().createObject("edge_" + std::to_string(++index), &veil);
        // The strips hang under the veil, so its own x is taken off to centre the frame on the
        // ground: under a veil at 10.25 the right strip goes to 30.5 - 10.25 = 20.25.
        edge.transform().setLocalPosition({at.x - veilX, at.y, 0});
        edge.add<BoxCollider>(size, glm::vec2{0, 0});
    }
}

/// A veil over one half and the outer edges; the left one covers the right half. Both stand in the template: a
/// fight hides the one it does not need.
GameObject& addVeil(GameObject& root, const VersusMap& map, std::string name, bool coversRight)
{
    GameObject& veil = world().createObject(std::move(name), &root);
    // The middle of the covered half: 20.5 / 2 = 10.25 to the right or left, which makes the veil
    // reach exactly from the centre line to the ground's edge.
    const float x = (coversRight ? 1.0f : -1.0f) * kVeil.x / 2;
    veil.transform().setLocalPosition({x, 0, 0});
    auto& sprite = veil.add<SpriteRenderer>();
    sprite.setPicture(pictureOf(map.key, coversRight ? "deploy_block" : "deploy_block_left"));
    sprite.size = kVeil;
    sprite.sortingLayer = kVeilLayer;
    veil.add<BoxCollider>(kVeil, glm::vec2{0, 0});
    // Each veil has a whole frame of its own, so the ground stays ringed when the other veil is
    // hidden.
    addEdges(veil, x);
    return veil;
}

// The root itself carries the ground picture; props and veils become its children. Both veils are
// left active here.
void buildMap(GameObject& root, const VersusMap& map)
{
    auto& ground = root.add<SpriteRenderer>();
    ground.setPicture(pictureOf(map.key, "ground"));
    ground.size = kGround;
    ground.sortingLayer = kGroundLayer;
    int index = 0;
    for (const Placed& placed : map.layout)
        addProp(root, map, placed, ++index);
    auto& fight = root.add<MapFightManage>();
    fight.布局障碍物_左 = addVeil(root, map, "布局障碍物_左", true);
    fight.布局障碍物_右 = addVeil(root, map, "布局障碍物_右", false);
}

// The index is a template parameter, so the lambda captures nothing and still knows its map.
template <std::size_t I>
TemplateRegistration registration()
{
    return TemplateRegistration{"Prefabs/Map/map" + std::string(kMaps[I].key),
                                [](GameObject& root) { buildMap(root, kMaps[I]); }};
}

// Made at program start for the sake of registering. kMaps is constexpr and therefore ready before
// them. A new map needs a row there and a line here.
const TemplateRegistration kArena = registration<0>();
const TemplateRegistration kRuins = registration<1>();
const TemplateRegistration kThicket = registration<2>();
const TemplateRegistration kIsle = registration<3>();
const TemplateRegistration kSquare = registration<4>();

} // namespace
} // namespace zorvak

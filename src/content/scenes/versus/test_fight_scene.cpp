// "TestFight": the fight test bench, across the screen. Two units of each side stand on a meadow and fight at once;
// a button adds one more fighter on the left, and the back button leads to the older menu. No flow leads here.

#include "content/battlefield/battlefield_grid.h"
#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/scene_camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/units/hero/hero_base.h"
#include "game/versus/offline/test_fight_manage.h"

#include <array>
#include <string>

namespace zorvak {
namespace {

constexpr float kCameraSize = 6;
constexpr glm::vec2 kGround{28, 16};
// 82 by 50 nodes of 0.5 cover 41 by 25 units, more than the 28 by 16 ground picture.
constexpr int kGridWidth = 82;
constexpr int kGridDepth = 50;
constexpr float kGridNode = 0.5f;

// One starting unit: the template to instantiate, the tag that names its side, and its position in
// the world.
struct Placed {
    const char* path;
    const char* tag;
    glm::vec3 at;
};

// The sides mirror each other across x = 0, 8 units apart, with both rows at the same heights, so
// each unit has an opponent straight across from it.
constexpr std::array kPlaced{
    Placed{"Prefabs/Hero/Hero_黄毛", "P1", {-4, 1, 0}},
    Placed{"Prefabs/Hero/Hero_黄毛", "P1", {-4, -1.5f, 0}},
    Placed{"Prefabs/Hero/Hero_黄毛", "P2", {4, 1, 0}},
    Placed{"Prefabs/Hero/Hero_黄毛", "P2", {4, -1.5f, 0}},
};

// Sets up the camera, ground and grid first, then the units, and last the manager and the buttons
// that call it.
void buildTestFight(SceneBuilder& scene)
{
    GameObject& camera = scene.object("Main Camera");
    camera.add<SceneCamera>().size = kCameraSize;
    camera.transform().setPosition({0, 0, -10});
    GameObject& ground = scene.object("Background");
    auto& sprite = ground.add<SpriteRenderer>();
    sprite.setPicture("maps/versus/石林/ground");
    sprite.size = kGround;
    // Far below zero, so the ground is drawn behind the units.
    sprite.sortingLayer = -100;
    scene.object("Astar").add<BattlefieldGrid>(kGridWidth, kGridDepth, kGridNode);

    GameObject& heroes = scene.object("heroList");
    for (const Placed& placed : kPlaced) {
        Ref<GameObject> unit = world().instantiate(placed.path, placed.at);
        // A template that yields no object is skipped, and the bench opens with the remaining
        // units.
        if (!unit)
            continue;
        unit->setTag(placed.tag);
        unit->setParent(&heroes, true);
        // The tag is a plain char pointer, so comparing through string_view checks the text and
        // not the address. The right side gets an x scale of -1, which turns its units to face the
        // left side.
        if (placed.tag == std::string_view("P2"))
            unit->transform().setLocalScale({-1, 1, 1});
    }
    GameObject& bench = scene.object("TestFightManage");
    auto& manage = bench.add<TestFightManage>();
    // The manager gets the same parent that holds the four starting units.
    manage.heroList = Ref<GameObject>(&heroes);

    GameObject& canvas = scene.canvas("Canvas");
    // The callback keeps a reference to the manager, which lives on the bench object and not on
    // the canvas.
    scene.place(canvas, Anchor::Bottom, {0, 40}, primaryButton("添加英雄", [&manage] { manage.AddHero(); }));
    GameObject& heading =
        scene.place(canvas, Anchor::Top, {0, -24}, panel(theme::picture::kWood, {480, 112}, "heading"));
    scene.place(heading, Anchor::Center, {0, 0}, title("试炼场", {400, 72}));
    scene.place(canvas, Anchor::TopLeft, {24, -24}, backButton(scene, "1Menu"));
}

const SceneEntry kTestFightScene{std::string(TestFightManage::kSceneName), Orientation::Landscape, buildTestFight};

} // namespace
} // namespace zorvak

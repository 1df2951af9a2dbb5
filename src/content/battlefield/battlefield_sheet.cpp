// The battlefield at a glance: two small sides on a meadow with their bars, a few damage numbers, a heal and a
// speech bubble, under the battle camera with drag-to-place, for a picture of how a fight reads.

#include "content/battlefield/battlefield_objects.h"
#include "content/builder/scene_builder.h"
#include "content/theme/theme.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/scene_camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/unit_class.h"
#include "game/units/view/battlefield_show.h"
#include "game/units/view/panel_fight_end_talk.h"
#include "game/units/view/sprite_dragger.h"
#include "game/units/view/sprite_scene_dragger.h"

#include <array>

namespace zorvak {
namespace {

constexpr UnitRecipe kDemoGuard{.name = "示范卫士", .career = "战士", .maxHp = 1000, .damage = 80, .attackType = 1};
constexpr UnitRecipe kDemoArcher{.name = "示范射手", .career = "射手", .maxHp = 600, .damage = 60, .attackType = 2};

/// One unit of the picture: where it stands, its side, and what it has been through.
struct DemoUnit {
    const UnitRecipe* recipe;
    std::string_view tag;
    glm::vec3 at;
    int hpPercent;
    int shield = 0;
    int stunValue = 0;
    int hit = 0;
    int healed = 0;
    bool speaks = false;
};

constexpr std::array kDemoUnits{
    DemoUnit{.recipe = &kDemoGuard, .tag = "P1", .at = {-3.5f, -1.8f, 0}, .hpPercent = 72, .shield = 30, .hit = 128},
    DemoUnit{
        .recipe = &kDemoArcher, .tag = "P1", .at = {-5.5f, 1.2f, 0}, .hpPercent = 100, .healed = 45, .speaks = true},
    DemoUnit{.recipe = &kDemoGuard, .tag = "P2", .at = {2.5f, -1.5f, 0}, .hpPercent = 38, .stunValue = 60, .hit = 1111},
    DemoUnit{.recipe = &kDemoArcher, .tag = "P2", .at = {5, 1.6f, 0}, .hpPercent = 55, .hit = 7},
};

constexpr glm::vec2 kGroundSize{20, 11};

/// Sets the units up as a fight scene would, then shows what a moment of the fight looks like.
class BattlefieldDemo : public Behaviour {
public:
    std::vector<Ref<UnitClass>> units;

    std::string_view typeName() const override { return "BattlefieldDemo"; }

protected:
    void onStart() override
    {
        fightContext().show = &battlefieldShow();
        for (std::size_t i = 0; i < units.size(); ++i)
            stage(*units[i], kDemoUnits[i]);
    }

private:
    static void stage(UnitClass& unit, const DemoUnit& row)
    {
        GameObject& object = unit.object();
        object.setTag(std::string(row.tag));
        unit.InitHpBar(object);
        if (row.tag == "P2")
            unit.look().setFlipX(true);
        unit.Hp = unit.HpMax * row.hpPercent / 100;
        unit.Shield = unit.HpMax * row.shield / 100;
        unit.UpdateHPBar();
        if (row.stunValue > 0) {
            unit.look().showStunBar(true, row.stunValue);
            unit.look().showStunIcon(true);
        }
        if (row.hit > 0)
            fightShow().showDamage(nullptr, object, row.hit, DemageType::物理);
        if (row.healed > 0)
            fightShow().showDamage(nullptr, object, row.healed, DemageType::治疗);
        if (row.speaks)
            fightShow().chat(object, CommonFightEndTalk::winTexts().front(), 0);
    }
};

void buildBattlefieldSheet(SceneBuilder& scene)
{
    GameObject& camera = scene.object("Main Camera");
    camera.add<SceneCamera>().background = theme::color::kWood;
    GameObject& ground = scene.object("ground");
    auto& meadow = ground.add<SpriteRenderer>();
    meadow.setPicture("0UI/UI/Battlefield/ground");
    meadow.size = kGroundSize;
    meadow.sortingLayer = -10;
    camera.add<SpriteSceneDragger>().Background = ground;
    scene.object("SpriteDragger").add<SpriteDragger>();

    auto& demo = scene.object("demo").add<BattlefieldDemo>();
    int index = 0;
    for (const DemoUnit& row : kDemoUnits) {
        GameObject& unit = scene.object(std::string(row.recipe->name) + "_" + std::to_string(++index));
        unit.transform().setPosition(row.at);
        addStandInBody(unit, row.tag == "P1" ? kStandInBlue : kStandInRed);
        demo.units.emplace_back(unit.add<UnitClass>(*row.recipe));
    }
}

const SceneEntry kBattlefieldSheet{"sheet/battlefield", Orientation::Landscape, buildBattlefieldSheet};

} // namespace
} // namespace zorvak

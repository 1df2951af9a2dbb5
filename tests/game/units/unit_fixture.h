#pragma once

// A small battlefield for unit tests: a walking grid over a shape world, a path ticker, an open registry and a way
// to place plain units of either side.

#include "engine/path/pathfinder.h"
#include "engine/physics/shape_world.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "game/units/common/box_collider.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/path_ticker.h"
#include "game/units/common/recording_look.h"
#include "game/units/hero/unit_class.h"
#include "game/units/team/map_team_manager.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvak::testing {

inline constexpr UnitRecipe kMeleeRecipe{
    .name = "测试战士", .career = "战士", .maxHp = 1000, .damage = 100, .attackCD = 1, .attackType = 1};
inline constexpr UnitRecipe kRangedRecipe{
    .name = "测试射手", .career = "射手", .maxHp = 600, .damage = 60, .attackCD = 1, .attackType = 2};

/// How a unit's figure is drawn: as a sprite, or as a skeleton (whose rig the skills must leave alone).
enum class Drawn { Sprite, Skeleton };

class PlainUnit : public UnitClass {
public:
    explicit PlainUnit(const UnitRecipe& recipe = kMeleeRecipe) : UnitClass(recipe) {}
};

class UnitFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        world().clear();
        world().startEmptyScene();
        resetFaultCount();
        rng().seed(7);
        fightContext() = {};
        fightContext().shapes = &shapes;
        fightContext().pathfinder = &pathfinder;
        pathfinder.addGrid({.name = "P1Grid", .width = 60, .depth = 40, .nodeSize = 0.5f});
        pathfinder.scanAll();
        world().createObject("paths").add<PathTicker>(pathfinder);
        registry.isCanFight = true;
    }

    void TearDown() override
    {
        world().clear();
        fightContext() = {};
    }

    /// A unit of the side at the point, registered and set up as a fight scene does.
    PlainUnit& spawn(const std::string& tag, glm::vec3 at, const UnitRecipe& recipe = kMeleeRecipe,
                     Drawn drawn = Drawn::Sprite)
    {
        GameObject& object = world().createObject(tag + "_" + std::to_string(++spawned_));
        object.transform().setPosition(at);
        object.add<RecordingLook>(drawn == Drawn::Skeleton);
        object.add<BoxCollider>();
        auto& unit = object.add<PlainUnit>(recipe);
        object.setTag(tag);
        unit.teamManager = &registry;
        registry.SwitchTeam(object);
        unit.InitHpBar(object);
        return unit;
    }

    static RecordingLook& lookOf(HeroBase& unit) { return *unit.object().get<RecordingLook>(); }

    void stepFor(float seconds)
    {
        const int frames = static_cast<int>(seconds / GameTime::kStep + 0.5f);
        for (int i = 0; i < frames; ++i)
            world().step();
    }

    ShapeWorld shapes;
    Pathfinder pathfinder{shapes};
    MapTeamManager registry;

private:
    int spawned_ = 0;
};

} // namespace zorvak::testing

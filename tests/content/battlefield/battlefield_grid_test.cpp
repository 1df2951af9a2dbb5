/*
 * Puts fighting units on a BattlefieldGrid and checks that the ground supplies what a fight needs.
 * Adding the grid to an object fills the global fightContext() with colliders, a pathfinder and a
 * show; units made by fighter then act through these as the world is stepped. The context, the
 * world, the fault count and the random generator are shared by the whole process, so the fixture
 * sets them afresh. A test makes its ground first, then its units.
 */
#include "content/battlefield/battlefield_grid.h"
#include "content/battlefield/battlefield_objects.h"
#include "engine/path/pathfinder.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/unit_class.h"
#include "game/units/team/map_team_manager.h"
#include "platform/random.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

constexpr UnitRecipe kFighter{
    .name = "试剑者", .career = "战士", .maxHp = 1000, .damage = 100, .attackCD = 1, .attackType = 1};

class Fighter : public UnitClass {
public:
    Fighter() : UnitClass(kFighter) {}
};

/// A fight scene's ground, made as a new fight scene makes it: one object before any unit.
class BattlefieldGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world().clear();
        world().startEmptyScene();
        resetFaultCount();
        // A fixed seed makes each run draw the same random numbers.
        rng().seed(3);
        fightContext() = {};
        registry.isCanFight = true;
    }

    void TearDown() override
    {
        world().clear();
        // Emptied after the world, so that the ground and the units are gone before the pointers
        // they may use.
        fightContext() = {};
    }

    // Tag, map index and manager are set before SwitchTeam, which is handed nothing but the
    // object. The world owns the unit, so the reference is good until the object is destroyed.
    HeroBase& fighter(const std::string& tag, glm::vec3 at, int mapIndex)
    {
        GameObject& object = world().createObject(tag);
        object.setTag(tag);
        object.transform().setPosition(at);
        addStandInBody(object, tag == "P1" ? kStandInBlue : kStandInRed);
        auto& unit = object.add<Fighter>();
        unit.fightMapIndex = mapIndex;
        unit.teamManager = &registry;
        registry.SwitchTeam(object);
        unit.InitHpBar(object);
        return unit;
    }

    void stepFor(float seconds)
    {
        // Counts in whole steps, so a time that is no multiple of the step runs over by part of
        // one.
        for (float t = 0; t < seconds; t += GameTime::kStep)
            world().step();
    }

    // Units keep a pointer to this registry. It outlives them because TearDown clears the world
    // before the fixture's members go.
    MapTeamManager registry;
};

TEST_F(BattlefieldGridTest, TheGroundHandsTheFightItsCollidersGridsAndShowAndTakesThemBack)
{
    GameObject& ground = world().createObject("Astar");
    auto& grid = ground.add<BattlefieldGrid>(20, 20, 0.5f);
    EXPECT_EQ(fightContext().shapes, &grid.shapes());
    EXPECT_EQ(fightContext().pathfinder, &grid.pathfinder());
    EXPECT_NE(fightContext().show, nullptr) << "without a show a fight shows no numbers and no effects";
    ground.destroy();
    // destroy takes effect in the next step; only then does the ground take its pointers back.
    world().step();
    EXPECT_EQ(fightContext().shapes, nullptr);
    EXPECT_EQ(fightContext().pathfinder, nullptr);
    EXPECT_EQ(fightContext().show, nullptr);
}

TEST_F(BattlefieldGridTest, EachParallelMapWalksOnItsOwnGrid)
{
    world().createObject("Astar").add<BattlefieldGrid>(BattlefieldGrid::tournamentGrids(40, 24, 0.5f));
    for (int map = 0; map < BattlefieldGrid::kTournamentMaps; ++map) {
        // The maps lie side by side along x, each centred a fixed step from the one before.
        const float x = BattlefieldGrid::kTournamentMapStep * static_cast<float>(map);
        HeroBase& walker = fighter("P1", {x - 4, 0, 0}, map);
        HeroBase& target = fighter("P2", {x + 4, 0, 0}, map);
        // With the target held still, only the walker can close the gap of 8. It has to gain more
        // than one unit within the second, which on map 0 means from -4 past -3.
        target.moveSpeed = 0;
        stepFor(1);
        EXPECT_GT(walker.position().x, x - 3) << "map " << map;
        EXPECT_FALSE(Common::IsCoordinateColliding({x, 0, 0})) << "map " << map;
        // Both units leave before the next map, so that the next walker is not drawn to an old
        // target.
        walker.object().destroy();
        target.object().destroy();
        world().step();
    }
}

TEST_F(BattlefieldGridTest, TheEffectsAUnitShowsOfItselfExist)
{
    world().createObject("Astar").add<BattlefieldGrid>(20, 20, 0.5f);
    HeroBase& unit = fighter("P1", {0, 0, 0}, 0);
    HeroBase& enemy = fighter("P2", {1, 0, 0}, 0);
    // A bandage's rising crosses, a stab in the back and a skill won back at once: no template may be missing.
    unit.is打绷带ing = true;
    unit.cur打绷带StartTime = 0;
    for (int i = 0; i < 40; ++i) {
        unit.DaBengDai();
        world().step();
    }
    // Not flipped, the enemy at x = 1 has its back to the unit at x = 0.
    enemy.look().setFlipX(false);
    unit.backstabPer = 50;
    unit.attackTargetObj = enemy.obj;
    unit.AttackRaising();
    // 100 damage plus the 50 percent for a stab in the back makes 150. It is read before a step
    // has run, so the blow lands inside AttackRaising.
    EXPECT_EQ(enemy.TotalBeRealDamage, 150) << "struck from behind";
    Common::ObjSkelFollower(unit.object(), "Prefabs/SkillObj/skel_向上王冠", 2, {0, -0.3f, 0});
    stepFor(0.1f);
}

} // namespace
} // namespace zorvak::testing

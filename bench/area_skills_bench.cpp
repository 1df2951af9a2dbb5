/*
 * Times one skill cast in a scene put together by hand. fightContext() holds pointers to the
 * function's local ShapeWorld and Pathfinder, so it is filled before the grids, the team registry
 * and the two units are set up, and emptied again before those locals go. Only the loop around
 * useSkill is timed.
 */
#include "engine/path/pathfinder.h"
#include "engine/physics/shape_world.h"
#include "engine/scene/world.h"
#include "game/skills/area/ground_fissure.h"
#include "game/units/common/box_collider.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/unit_class.h"
#include "game/units/team/map_team_manager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace zorvak {
namespace {

constexpr UnitRecipe kUnit{.name = "木桩", .career = "战士", .maxHp = 1000000, .attackCD = 1, .attackType = 1};
/// The four battlefields of a tournament, side by side.
constexpr int kMaps = 4;
constexpr float kMapSpacing = 80;

class BenchUnit : public UnitClass {
public:
    BenchUnit() : UnitClass(kUnit) {}
};

/// One fissure on a tournament's four grids: seven pieces placed and every grid rebuilt twice, as each cast does.
void fissureCastOnTournamentGrids(benchmark::State& state)
{
    world().clear();
    world().startEmptyScene();
    ShapeWorld shapes;
    Pathfinder pathfinder{shapes};
    fightContext() = {};
    fightContext().shapes = &shapes;
    fightContext().pathfinder = &pathfinder;
    for (int i = 0; i < kMaps; ++i) {
        // Map 0 is named P1Grid; maps 1 to 3 become map2Grid to map4Grid, centred at x = 80, 160
        // and 240.
        const std::string name = i == 0 ? "P1Grid" : "map" + std::to_string(i + 1) + "Grid";
        pathfinder.addGrid({.name = name, .center = {kMapSpacing * static_cast<float>(i), 0}});
    }
    // Runs before the units and their box colliders exist, so this first scan meets neither.
    pathfinder.scanAll();
    MapTeamManager registry;
    registry.isCanFight = true;
    auto place = [&](const char* tag, glm::vec3 at) -> HeroBase& {
        GameObject& object = world().createObject(tag);
        object.transform().setPosition(at);
        object.add<BoxCollider>();
        auto& unit = object.add<BenchUnit>();
        object.setTag(tag);
        unit.teamManager = &registry;
        registry.SwitchTeam(object);
        return unit;
    };
    HeroBase& holder = place("P1", {0, 0, 0});
    HeroBase& target = place("P2", {5, 0, 0});
    // The cast is unchecked: this prefab path has to yield a Skill_DiLieBo.
    Skill_DiLieBo* fissure =
        static_cast<Skill_DiLieBo*>(holder.AddPrefabsSkill("Prefabs/Skill/Skill_DiLieBo", 1, false));
    for (auto _ : state) {
        // Every pass starts with the counter at zero, whatever the last use left in it.
        fissure->cdCur = 0;
        benchmark::DoNotOptimize(fissure->useSkill(holder.obj, target.obj));
    }
    // The units point to registry, so the scene is cleared while it still exists.
    world().clear();
    fightContext() = {};
}
BENCHMARK(fissureCastOnTournamentGrids)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorvak

#include "content/units/unit_templates.h"
#include "engine/path/pathfinder.h"
#include "engine/physics/shape_world.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/path_ticker.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace zorvak {
namespace {

constexpr int kToughness = 100000000;

/// The skills some classes add for themselves are not measured here: empty stand-ins answer for any not yet built.
void standInOwnSkills()
{
    static std::vector<TemplateRegistration> standIns;
    for (const char* path : {"Prefabs/Skill/Skill_雷击", "Prefabs/Skill/Skill_火焰冲击", "Prefabs/Skill/Skill_XianJin",
                             "Prefabs/Skill/Skill_JiPao", "Prefabs/Skill/Skill_背摔"})
        if (!findTemplate(path))
            standIns.emplace_back(path, [](GameObject&) {});
}

/// Two lines of real unit templates, every class in turn, made tough and light-handed so that the measured stretch
/// has them searching, walking, striking, shooting and posing their figures, and nobody falling.
struct RosterFight {
    ShapeWorld shapes;
    Pathfinder pathfinder{shapes};
    MapTeamManager registry;

    explicit RosterFight(int perSide)
    {
        world().clear();
        world().startEmptyScene();
        rng().seed(5);
        fightContext() = {};
        fightContext().shapes = &shapes;
        fightContext().pathfinder = &pathfinder;
        pathfinder.addGrid({.name = "P1Grid", .width = 82, .depth = 50, .nodeSize = 0.5f});
        pathfinder.scanAll();
        world().createObject("paths").add<PathTicker>(pathfinder);
        standInOwnSkills();
        const std::vector<std::string_view> paths = unitTemplatePaths();
        for (int i = 0; i < perSide; ++i)
            for (const char* tag : {"P1", "P2"})
                spawn(paths[static_cast<std::size_t>(i * 2 + (tag[1] == '2')) % paths.size()], tag, i, perSide);
        registry.isCanFight = true;
    }

    ~RosterFight()
    {
        world().clear();
        fightContext() = {};
    }

    void spawn(std::string_view path, const std::string& tag, int index, int perSide)
    {
        const float side = tag == "P1" ? -1.0f : 1.0f;
        const int columns = std::max(1, perSide / 10);
        const float x = side * (10.0f + 1.2f * static_cast<float>(index % columns));
        const float y = -9.0f + 18.0f * static_cast<float>(index / columns) / static_cast<float>(perSide / columns);
        Ref<GameObject> object = world().instantiate(path, glm::vec3(x, y, 0));
        HeroBase& unit = *object->get<HeroBase>();
        object->setTag(tag);
        unit.teamManager = &registry;
        registry.SwitchTeam(*object);
        unit.InitHpBar(*object);
        unit.InitHeroLv(5);
        unit.Hp = unit.HpMax = kToughness;
        unit.damage = 1;
    }
};

/// One whole frame of a fight of real units: logic, shots in flight and the figures' poses.
void rosterFightStep(benchmark::State& state)
{
    RosterFight fight(static_cast<int>(state.range(0)));
    for (int i = 0; i < 240; ++i)
        world().step();
    for (auto _ : state)
        world().step();
}
BENCHMARK(rosterFightStep)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorvak

#include "bench_field.h"
#include "content/units/unit_templates.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/units/hero/hero_base.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace zorvak {
namespace {

constexpr int kToughness = 100000000;
/// How far from the middle the front columns stand.
constexpr float kFront = 10;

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
struct RosterFight : BenchField {
    explicit RosterFight(int perSide) : BenchField(5, {.name = "P1Grid", .width = 82, .depth = 50, .nodeSize = 0.5f})
    {
        pathfinder.scanAll();
        standInOwnSkills();
        const std::vector<std::string_view> paths = unitTemplatePaths();
        for (int i = 0; i < perSide; ++i)
            for (const char* tag : {"P1", "P2"})
                spawn(paths[static_cast<std::size_t>(i * 2 + (tag[1] == '2')) % paths.size()], tag, i, perSide);
        registry.isCanFight = true;
    }

    void spawn(std::string_view path, const std::string& tag, int index, int perSide)
    {
        Ref<GameObject> object = world().instantiate(path, linePlace(tag, index, perSide, kFront));
        HeroBase& unit = *object->get<HeroBase>();
        enlist(*object, unit, tag);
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

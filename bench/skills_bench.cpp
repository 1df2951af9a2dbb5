#include "bench_field.h"
#include "engine/scene/world.h"
#include "game/core/catalogue/card_catalogue.h"
#include "game/skills/frame/card_text_source.h"
#include "game/units/common/box_collider.h"
#include "game/units/hero/unit_class.h"
#include "game/units/skill/skill_base.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace zorvak {
namespace {

constexpr UnitRecipe kBenchCaster{.name = "木桩法师", .maxHp = 100000000, .damage = 1, .attackCD = 1, .attackType = 2};

class BenchCaster : public UnitClass {
public:
    BenchCaster() : UnitClass(kBenchCaster) {}
};

/// Cards whose pieces fly, home, lift and bounce, so that a measured frame is full of skill objects.
constexpr std::array kBenchCards{"火焰冲击", "弹弹乐", "吹风", "蝙蝠狂潮", "串串香", "抽卡"};
/// Short cooldowns keep every card casting through the measured stretch.
constexpr float kBenchCooldown = 1;

struct SkillFight : BenchField {
    explicit SkillFight(int perSide) : BenchField(5, {.name = "P1Grid", .width = 60, .depth = 40, .nodeSize = 0.5f})
    {
        fillSkillCardTexts();
        pathfinder.scanAll();
        for (int i = 0; i < perSide; ++i) {
            spawn("P1", i);
            spawn("P2", i);
        }
        registry.isCanFight = true;
    }

    void spawn(const std::string& tag, int index)
    {
        const float side = tag == "P1" ? -1.0f : 1.0f;
        GameObject& object = world().createObject(tag + std::to_string(index));
        object.transform().setPosition({side * 3.0f, -8.0f + static_cast<float>(index % 16), 0});
        object.add<BoxCollider>();
        auto& unit = object.add<BenchCaster>();
        enlist(object, unit, tag);
        for (int c = 0; c < 3; ++c) {
            auto card =
                findCardModel(kBenchCards[static_cast<std::size_t>((index + c) % kBenchCards.size())])->ToSkillCard(3);
            if (SkillBase* skill = unit.AddPrefabsSkill(*card))
                skill->cdMax = kBenchCooldown;
        }
    }
};

/// One logic step of a fight where every unit casts three projectile cards over and over.
void skillFightStep(benchmark::State& state)
{
    SkillFight fight(static_cast<int>(state.range(0)));
    for (int i = 0; i < 180; ++i)
        world().step();
    for (auto _ : state)
        world().step();
    state.counters["roots"] = static_cast<double>(world().scene().roots().size());
}
BENCHMARK(skillFightStep)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorvak

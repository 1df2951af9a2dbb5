#pragma once

// A battlefield for the skills' tests: the units' test field, with holders drawn either as sprites or as skeletons,
// skills given from their card templates as a unit's set-up gives them, and the checks that every fight must pass
// once its skills are gone.

#include "engine/scene/registry.h"
#include "game/skills/skill_fixture.h"
#include "game/skills/summon/skill_zhao_huan_dong_wu.h"
#include "game/skills/summon/skill_zhao_huan_hao_zhu.h"
#include "game/skills/summon/skill_zhao_huan_zong_xiong.h"
#include "game/units/hero/hero_base.h"
#include "game/units/skill/skill_base.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zorvak::testing {

inline constexpr UnitRecipe kSummonRecipe{
    .name = "测试召唤物", .career = "战士", .maxHp = 900, .damage = 40, .attackCD = 1.8f, .attackType = 1};
/// The summoned units and their own skills come with the unit classes; these stand in for them.
inline constexpr std::string_view kTestAnimal = "Prefabs/Test/召唤测试单位";
inline constexpr std::string_view kTestSkill = "Prefabs/Test/召唤测试技能";

/// A skill that never casts.
class IdleSkill : public SkillBase {
public:
    bool useSkill(Ref<GameObject>, Ref<GameObject>) override { return false; }
};

inline const TemplateRegistration kTestAnimalTemplate{std::string(kTestAnimal), [](GameObject& root) {
                                                          root.add<RecordingLook>();
                                                          root.add<BoxCollider>();
                                                          root.add<PlainUnit>(kSummonRecipe);
                                                      }};
inline const TemplateRegistration kTestSkillTemplate{std::string(kTestSkill),
                                                     [](GameObject& root) { root.add<IdleSkill>(); }};

/// Points a summoning skill at the stand-in units and skills.
inline void useTestSummons(SkillBase& skill)
{
    if (auto* summon = dynamic_cast<SummonSkill*>(&skill))
        summon->召唤动物1 = kTestAnimal;
    if (auto* animals = dynamic_cast<Skill_ZhaoHuanDongWu*>(&skill))
        animals->召唤动物2 = kTestAnimal;
    if (auto* porcupine = dynamic_cast<Skill_ZhaoHuanHaoZhu*>(&skill))
        porcupine->冲撞技能 = kTestSkill;
    if (auto* bear = dynamic_cast<Skill_ZhaoHuanZongXiong*>(&skill))
        bear->震退技能 = kTestSkill;
}

/// The skill fixture with holders whose recipe says how they are drawn, and skills given from their templates.
class SupportFightFixture : public SkillFixture {
protected:
    PlainUnit& place(const std::string& tag, glm::vec3 at, Drawn drawn = Drawn::Sprite,
                     UnitRecipe recipe = kMeleeRecipe)
    {
        if (drawn == Drawn::Skeleton)
            recipe.look = LookKind::Skeleton;
        PlainUnit& unit = spawn(tag, at, recipe, drawn);
        units_.push_back(&unit);
        return unit;
    }

    template <class Skill>
    Skill& give(HeroBase& holder, std::string_view path, int level = 1, bool super = false)
    {
        SkillBase* skill = holder.AddPrefabsSkill(path, level, super);
        EXPECT_NE(skill, nullptr) << path;
        auto* typed = dynamic_cast<Skill*>(skill);
        EXPECT_NE(typed, nullptr) << path;
        return *typed;
    }

    const std::vector<HeroBase*>& units() const { return units_; }

private:
    std::vector<HeroBase*> units_;
};

} // namespace zorvak::testing

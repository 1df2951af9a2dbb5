#pragma once

// A battlefield for the skills' tests: the units' test field, with holders drawn either as sprites or as skeletons,
// skills given from their card templates as a unit's set-up gives them, and the checks that every fight must pass
// once its skills are gone.

#include "engine/scene/registry.h"
#include "game/skills/free_unit_check.h"
#include "game/skills/summon/skill_zhao_huan_dong_wu.h"
#include "game/skills/summon/skill_zhao_huan_hao_zhu.h"
#include "game/skills/summon/skill_zhao_huan_zong_xiong.h"
#include "game/units/hero/hero_base.h"
#include "game/units/skill/skill_base.h"
#include "game/units/unit_fixture.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zorvak::testing {

enum class Drawn { Sprite, Skeleton };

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

class SupportFightFixture : public UnitFixture {
protected:
    PlainUnit& place(const std::string& tag, glm::vec3 at, Drawn drawn = Drawn::Sprite,
                     UnitRecipe recipe = kMeleeRecipe)
    {
        const bool skeleton = drawn == Drawn::Skeleton;
        if (skeleton)
            recipe.look = LookKind::Skeleton;
        GameObject& object = world().createObject(tag + "_unit_" + std::to_string(++placed_));
        object.transform().setPosition(at);
        object.add<RecordingLook>(skeleton);
        object.add<BoxCollider>();
        auto& unit = object.add<PlainUnit>(recipe);
        object.setTag(tag);
        unit.teamManager = &registry;
        registry.SwitchTeam(object);
        unit.InitHpBar(object);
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

    /// Keeps a unit out of the fight's decisions, so that only the skill under test acts on it.
    void hold(HeroBase& unit)
    {
        unit.isStatic = true;
        held_.push_back(&unit);
    }

    /// Every unit still present: a finite position, and nothing that only a running skill may leave on it.
    void expectUnitsReleased(const std::string& context)
    {
        for (HeroBase* unit : units_)
            expectFree(*unit, context, std::ranges::find(held_, unit) != held_.end());
    }

    /// Removes every skill copy, as the clean-up between waves does, by the copies' names.
    static void clearSkillCopies()
    {
        for (const auto& root : world().scene().roots())
            if (root->name().ends_with("(Clone)"))
                root->destroy();
        world().step();
    }

    const std::vector<HeroBase*>& units() const { return units_; }

private:
    int placed_ = 0;
    std::vector<HeroBase*> units_;
    std::vector<HeroBase*> held_;
};

} // namespace zorvak::testing

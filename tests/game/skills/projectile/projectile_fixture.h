#pragma once

// Projectile skills on a field where only the skill acts: the fight is closed, so units neither walk nor strike,
// while skills and what they launch go on.

#include "game/skills/skill_fixture.h"

namespace zorvak::testing {

/// A unit that outlasts every cooldown and whose own shots do nothing on a field without a show.
inline constexpr UnitRecipe kSturdyCaster{
    .name = "测试法师", .career = "法师", .maxHp = 100000, .damage = 10, .attackCD = 1, .attackType = 2};
/// A target that takes many hits.
inline constexpr UnitRecipe kSturdyTarget{
    .name = "测试木桩", .career = "战士", .maxHp = 100000, .damage = 0, .attackCD = 1, .attackType = 1};

class ProjectileFixture : public SkillFixture {
protected:
    template <class Skill>
    Skill& card(std::string_view cardName, int level, glm::vec3 at = {0, 0, 0}, Drawn drawn = Drawn::Sprite)
    {
        caster = &holder("P1", at, drawn, kSturdyCaster);
        auto* skill = dynamic_cast<Skill*>(attachCard(*caster, cardName, level));
        EXPECT_NE(skill, nullptr) << cardName;
        registry.isCanFight = false;
        return *skill;
    }

    PlainUnit& target(glm::vec3 at, const UnitRecipe& recipe = kSturdyTarget) { return spawn("P2", at, recipe); }

    template <class Skill>
    bool cast(Skill& skill, HeroBase& aim)
    {
        skill.cdCur = 0;
        return skill.useSkill(caster->obj, aim.obj);
    }

    static int lost(const HeroBase& unit) { return unit.HpMax - unit.Hp; }

    /// The length of the latest buff of the type on the unit, or 0; the closed fight does not count it down.
    static float buffSeconds(const HeroBase& unit, BuffType type)
    {
        for (auto it = unit.buffList.rbegin(); it != unit.buffList.rend(); ++it)
            if ((*it)->buffType == type)
                return (*it)->srcBuffTime;
        return 0;
    }

    PlainUnit* caster = nullptr;
};

} // namespace zorvak::testing

#pragma once

// The potion card "魔药": once its holder falls below 60 % of its hit points it drinks, a number of times by level.
// It never takes the holder's turn: the cast loop always goes on to the next skill. It is also the plain skill that
// a passive card without a class of its own becomes, which is never offered a cast and so never drinks.

#include "game/units/skill/skill_base.h"

namespace zorvak {

class Skill_MoYao : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_MoYao"; }

    Skill_MoYao();

    std::string 命中特效 = "Prefabs/SkillObj/魔药特效";
    int 回复量 = 150;
    int 使用次数 = 1;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    void InitSkillLV();
    void InitHeroArrt() {}
};

} // namespace zorvak

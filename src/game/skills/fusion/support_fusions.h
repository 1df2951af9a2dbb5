#pragma once

// The fused cards that strengthen their side:
//   "融合_头盔护盾" (`Skill_RH_Touk_HuDun`): when its holder starts, every living unit of the side gains health, a
//     shield and physical resistance; on its own object, bound to a unit without being attached, it is the
//     campaign's opening shield for the whole side;
//   "融合_自愈盾" (`Skill_RH_MoFD_MoYao`): more health and magic resistance, and two strong potions;
//   "融合_召唤厚血豪猪" (`Skill_RH_HaoZ_GangY`): a thick-skinned porcupine on every cooldown.

#include "game/skills/summon/summon_base.h"
#include "game/skills/support/skill_mo_yao.h"

namespace zorvak {

class Skill_RH_Touk_HuDun : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_RH_Touk_HuDun"; }

    Skill_RH_Touk_HuDun();

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject>, Ref<GameObject>) override { return cdCur == 0; }
    void PassiveInit() override;

protected:
    /// The campaign's opening shield: the copy bound to a unit without being one of its skills.
    void onStart() override;

private:
    bool attached_ = false;
};

class Skill_RH_MoFD_MoYao : public Skill_MoYao {
public:
    std::string_view typeName() const override { return "Skill_RH_MoFD_MoYao"; }

    Skill_RH_MoFD_MoYao();

    int add最大血量 = 300;
    int add魔法防御 = 10;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    void PassiveInit() override;

    void InitHeroArrt();
};

class Skill_RH_HaoZ_GangY : public SummonSkill {
public:
    std::string_view typeName() const override { return "Skill_RH_HaoZ_GangY"; }

    Skill_RH_HaoZ_GangY();

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
};

} // namespace zorvak

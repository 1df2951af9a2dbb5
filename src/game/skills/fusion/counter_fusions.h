#pragma once

// The fused cards of counter and taunt:
//   "融合_嘲讽反击" (`Skill_RH_ChaoF_FanJ`): a taunt, and a counter blow on any hit;
//   "融合_刚毅反击" (`Skill_RH_GangYi_FanJi`): 600 more hit points from the start, and a counter on every enemy close;
//   "融合_嗜血反击" (`Skill_RH_XiXue_FanJi`): basic-attack life steal, and a counter on melee attackers that heals
//     the holder by part of what it took;
//   "融合_闪烁嘲讽" (`Skill_RH_ShanS_ChaoF`): a blink behind the weakest enemy close by, a shield, and a taunt there.
// Fusions cannot be levelled: each binds at level 2 and reads no other.

#include "game/units/skill/skill_base.h"

namespace zorvak {

/// The texts of levels 2 and 3 of every fusion.
std::string fusionLockedInfo();

class Skill_RH_ChaoF_FanJ : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_RH_ChaoF_FanJ"; }

    Skill_RH_ChaoF_FanJ();

    std::string 反击效果 = "Prefabs/SkillObj/融合_反击效果";
    std::string 嘲讽技能特效 = "Prefabs/SkillObj/嘲讽特效";
    std::string 嘲讽技能命中效果 = "Prefabs/SkillObj/嘲讽命中";
    int 反击伤害 = 280;
    float 持续时间 = 4;
    int 反击上限人数 = 3;
    int 反击几率 = 30;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override { return fusionLockedInfo(); }
    std::string InfoLV3() override { return fusionLockedInfo(); }
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    void FanJi(const Ref<GameObject>& hit, const Ref<GameObject>& attacker) override;
};

/// What the two counter fusions without a skill of their own share: a passive that changes the holder's
/// attributes once at set-up (`InitHeroArrt`) and counters when struck.
class PassiveCounterFusion : public SkillBase {
public:
    PassiveCounterFusion();

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV2() override { return fusionLockedInfo(); }
    std::string InfoLV3() override { return fusionLockedInfo(); }
    bool useSkill(Ref<GameObject>, Ref<GameObject>) override { return false; }
    void PassiveInit() override;

    virtual void InitHeroArrt() = 0;
};

class Skill_RH_GangYi_FanJi : public PassiveCounterFusion {
public:
    std::string_view typeName() const override { return "Skill_RH_GangYi_FanJi"; }

    Skill_RH_GangYi_FanJi();

    /// Made by name, it has no template to give it an effect: it shows the taunt counter's.
    std::string 反击效果 = "Prefabs/SkillObj/融合_反击效果";
    int 反击伤害 = 250;
    int 反击几率 = 30;

    std::string InfoLV1() override;
    void FanJi(const Ref<GameObject>& hit, const Ref<GameObject>& attacker) override;
    void InitHeroArrt() override;
};

class Skill_RH_XiXue_FanJi : public PassiveCounterFusion {
public:
    std::string_view typeName() const override { return "Skill_RH_XiXue_FanJi"; }

    std::string pref吸血反击效果 = "Prefabs/SkillObj/融合_吸血反击";
    int 反击吸血率 = 80;
    int 反击几率 = 45;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    void FanJi(const Ref<GameObject>& hit, const Ref<GameObject>& attacker) override;
    void InitHeroArrt() override;
};

class Skill_RH_ShanS_ChaoF : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_RH_ShanS_ChaoF"; }

    Skill_RH_ShanS_ChaoF();

    std::string 传送走 = "Prefabs/SkillObj/传送走";
    std::string 传送来 = "Prefabs/SkillObj/传送来";
    std::string 嘲讽技能特效 = "Prefabs/SkillObj/嘲讽特效";
    std::string 嘲讽技能命中效果 = "Prefabs/SkillObj/嘲讽命中";
    /// The blink's search radius; the frame's own range is not used.
    float blinkRang = 7;
    float 持续时间 = 4;
    float 嘲讽距离 = 4;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override { return fusionLockedInfo(); }
    std::string InfoLV3() override { return fusionLockedInfo(); }
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    void InitSkillLV();
};

} // namespace zorvak

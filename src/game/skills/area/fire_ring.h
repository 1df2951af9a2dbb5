#pragma once

// The fire ring: a circle of flame lit under the caster's target that, one second later, burns and stuns every
// living enemy inside it once, then dies down. The ring stays where it was lit; who walks in after the blast is
// spared.

#include "game/units/buff/buff_base.h"
#include "game/units/skill/skill_base.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvak {

class Skill_HuoQuan : public SkillBase {
public:
    Skill_HuoQuan();
    std::string_view typeName() const override { return "Skill_HuoQuan"; }

    std::string 子弹;
    std::string 命中特效;
    float 子弹持续时间 = 2;
    int 伤害量 = 200;
    float 命中距离判断 = 1;
    std::vector<std::shared_ptr<BuffBase>> 子弹附带debuff;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
};

/// The lit ring. It copies what it needs from its skill, so that it burns on when the skill is gone.
class SO_HuoQuan : public Behaviour {
public:
    std::string_view typeName() const override { return "SO_HuoQuan"; }
    void Setup(Skill_HuoQuan& skill, Ref<GameObject> caster, Ref<GameObject> target);
    void End();
    bool hasStruck() const { return isDamage; }

protected:
    void onFrame() override;

private:
    void strike();

    Ref<GameObject> obj;
    Ref<GameObject> tareObj;
    MapTeamManager* teamManager = nullptr;
    std::string hitEffect;
    float lifetime = 0;
    float radius = 0;
    int damage = 0;
    DemageType damageType = DemageType::魔法;
    std::vector<std::shared_ptr<BuffBase>> debuffs;
    float timer = 0;
    bool isDamage = false;
};

} // namespace zorvak

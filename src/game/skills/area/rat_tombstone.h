#pragma once

// The rat tombstone: a rotten gravestone raised two units to the side of its holder. Once a second for five
// seconds it makes a rat of the holder's side beside every hittable enemy within reach of the holder (rats
// themselves get none). The rats fight on after the stone has crumbled. No card carries it.

#include "game/units/skill/skill_base.h"

#include <glm/vec3.hpp>

#include <string>

namespace zorvak {

class Skill_MuBei : public SkillBase {
public:
    Skill_MuBei();
    std::string_view typeName() const override { return "Skill_MuBei"; }

    std::string 召唤特效;
    std::string 召唤动物1;
    int 动物攻击力 = 0;
    int 动物生命值 = 0;
    float 攻击距离 = 5;
    float 持续时间 = 5;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
};

class SO_MuBei : public Behaviour {
public:
    std::string_view typeName() const override { return "SO_MuBei"; }
    void Setup(Skill_MuBei& skill, Ref<GameObject> caster);
    void DestroyMe();

protected:
    void onFrame() override;

private:
    void wave();
    void makeRat(glm::vec3 at, HeroBase& holder);

    Ref<GameObject> obj;
    MapTeamManager* teamManager = nullptr;
    std::string rat;
    int ratDamage = 0;
    int ratHp = 0;
    float reach = 0;
    float lifetime = 0;
    float timer = 0;
    float sumTimer = 0;
};

} // namespace zorvak

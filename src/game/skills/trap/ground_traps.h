#pragma once

// Hidden hazards that wound and root. The trap card lays its traps once, at the start of the fight, scattered
// around the middle between its holder and the enemy line and never on a tree; each trap catches the first walking
// enemy that steps on it. The puddle card makes three puddles in a row across the line of attack, a little past the
// middle; a puddle catches every enemy inside it in one frame and is gone, or dries up after six seconds.

#include "game/units/buff/buff_base.h"
#include "game/units/skill/skill_base.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvak {

class BoxCollider;

/// What a trap or puddle does to the unit it catches, copied from its skill.
struct SnareCharge {
    MapTeamManager* teamManager = nullptr;
    Ref<GameObject> holder;
    std::string hitEffect;
    int damage = 0;
    DemageType damageType = DemageType::物理;
    std::vector<std::shared_ptr<BuffBase>> debuffs;

    void catchUnit(HeroBase& unit) const;
};

class Skill_XianJin : public SkillBase {
public:
    static constexpr float kScatter = 3;
    static constexpr float kTrapSize = 0.2f;
    static constexpr int kAttemptsPerTrap = 5;

    Skill_XianJin();
    std::string_view typeName() const override { return "Skill_XianJin"; }

    std::string 子弹;
    std::string 子弹命中效果;
    int 释放次数 = 1;
    int 陷阱数量 = 3;
    int 陷阱伤害 = 60;
    std::vector<std::shared_ptr<BuffBase>> 子弹附带debuff;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    static bool CheckCollision(glm::vec2 center, float radius, const BoxCollider* collider);
};

class SO_XianJin : public Behaviour {
public:
    static constexpr float kReach = 0.5f;

    std::string_view typeName() const override { return "SO_XianJin"; }
    void Setup(SnareCharge charge) { charge_ = std::move(charge); }
    void DestroyMe();

protected:
    void onFrame() override;

private:
    SnareCharge charge_;
    bool sprung_ = false;
};

class Skill_ChanRaoShuiWa : public SkillBase {
public:
    static constexpr int kPuddles = 3;
    static constexpr float kPuddleSpacing = 2;

    Skill_ChanRaoShuiWa();
    std::string_view typeName() const override { return "Skill_ChanRaoShuiWa"; }

    std::string 子弹;
    std::string 命中特效;
    int 子弹持续时间 = 6;
    int 伤害量 = 150;
    std::vector<std::shared_ptr<BuffBase>> 子弹附带debuff;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
};

class SO_ChanRaoShuiWa : public Behaviour {
public:
    std::string_view typeName() const override { return "SO_ChanRaoShuiWa"; }

    float 命中距离判断 = 0.5f;

    void Setup(SnareCharge charge, float lifetime);
    void End();

protected:
    void onFrame() override;

private:
    SnareCharge charge_;
    float lifetime_ = 0;
    float timer = 0;
};

} // namespace zorvak

#pragma once

// Two cards that throw a homing piece at the holder's target: the bouncing staff (弹弹乐, shown as 弹射法杖) hits,
// stuns and jumps to another enemy near it, a few times over; the storm hammer (斯文锤子, shown as 风暴锤) bursts
// where it lands, hurting and stunning every enemy within three units.

#include "game/skills/projectile/turning_flight.h"
#include "game/units/skill/skill_base.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvak {

struct BuffBase;

class Skill_TanTanLe : public SkillBase {
public:
    Skill_TanTanLe();
    std::string_view typeName() const override { return "Skill_TanTanLe"; }

    // --- Template values
    std::string 子弹命中效果;
    std::string 子弹;
    int 伤害 = 60;
    int 弹的次数 = 4;
    float 子弹速度 = 3;
    float 反弹的搜索范围 = 5;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;

    const std::vector<std::shared_ptr<BuffBase>>& 子弹附带debuff() const { return debuffs_; }

private:
    std::vector<std::shared_ptr<BuffBase>> debuffs_;
};

class Skill_SiWenChuiZi : public SkillBase {
public:
    Skill_SiWenChuiZi();
    std::string_view typeName() const override { return "Skill_SiWenChuiZi"; }

    // --- Template values
    std::string 子弹命中效果;
    std::string 子弹;
    /// The burst where the hammer lands; may be empty.
    std::string 爆炸特效;
    int 伤害 = 60;
    float 子弹速度 = 5;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;

    const std::vector<std::shared_ptr<BuffBase>>& 子弹附带debuff() const { return debuffs_; }

private:
    std::vector<std::shared_ptr<BuffBase>> debuffs_;
};

/// What a bouncing staff carries from the skill that threw it, so that it flies on when the skill is gone.
struct StaffCharge {
    int damage = 0;
    int hits = 0;
    float search = 0;
    float speed = 0;
    DemageType type = DemageType::魔法;
    /// Given afresh, from the holder, to each unit struck.
    std::vector<std::shared_ptr<BuffBase>> buffs;
};

/// A staff that strikes its unit, then jumps to another enemy near it (never the one just struck), until its hits
/// are used up or nobody is left to jump to. The card's staff and the poison staff of 融合_弹弹乐_毒爆 are both one.
class BouncingStaff : public TurningFlight {
protected:
    void throwWith(SkillBase& skill, Ref<GameObject> caster, Ref<GameObject> target, StaffCharge charge);
    void onFrame() override;

private:
    void hit();

    StaffCharge charge_;
    int cur弹的次数 = 0;
};

class SO_TanTanLe : public BouncingStaff {
public:
    std::string_view typeName() const override { return "SO_TanTanLe"; }
    void Setup(Skill_TanTanLe& skill, Ref<GameObject> caster, Ref<GameObject> target);
};

class SO_SiWenChuiZi : public TurningFlight {
public:
    std::string_view typeName() const override { return "SO_SiWenChuiZi"; }

    static constexpr float kBlastRadius = 3;

protected:
    void onFrame() override;
};

} // namespace zorvak

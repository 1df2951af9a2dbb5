#pragma once

// The fused card "融合_飞刀陷阱": traps scattered over the battlefield once, at the first moment the holder thinks of
// casting, and on every cooldown a short blade that knocks back, stuns and freezes every enemy it passes, dropping a
// trap where it first hits. A trap springs once, on the first enemy to step on it.

#include "engine/scene/behaviour.h"
#include "game/skills/projectile/javelin.h"
#include "game/units/buff/buff_base.h"
#include "game/units/skill/skill_base.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace zorvak {

class BoxCollider;

class Skill_RH_XianJ_ChuanCX : public SkillBase {
public:
    std::string_view typeName() const override { return "Skill_RH_XianJ_ChuanCX"; }

    Skill_RH_XianJ_ChuanCX();

    std::string 串串香子弹 = "Prefabs/SkillObj/融合_飞刀";
    float 串串香子弹存活距离 = 8;
    float 串串香施法距离 = 4;
    int 串串香伤害量 = 240;
    std::string 陷阱子弹 = "Prefabs/SkillObj/融合_陷阱";
    std::string 陷阱子弹命中效果 = "Prefabs/SkillObj/融合_陷阱命中";
    int 陷阱数量 = 6;
    int 陷阱伤害 = 240;
    bool is释放陷阱 = false;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

    void InitSkillLV();
    /// Scatters the traps round the centre of the holder's battlefield, clear of trees.
    void useSkill_XianJing();
    static bool CheckCollision(glm::vec2 center, float radius, const BoxCollider* collider);
    void dropTrap(glm::vec3 at);
    const std::vector<std::shared_ptr<BuffBase>>& trapDebuffs() const { return 陷阱子弹附带debuff_; }

private:
    std::vector<std::shared_ptr<BuffBase>> 陷阱子弹附带debuff_;
};

/// The spear: the javelin's skewering throw, at the target's feet, that also drops a trap where it first strikes.
class SORH_ChuanChuanXiang : public SkewerShot {
public:
    std::string_view typeName() const override { return "SORH_ChuanChuanXiang"; }
    void Setup(Skill_RH_XianJ_ChuanCX& manage, Ref<GameObject> holder, Ref<GameObject> target);

protected:
    void firstStruck(glm::vec3 at) override;
    void onDestroy() override;

private:
    Ref<Skill_RH_XianJ_ChuanCX> skillManage_;
};

class SORH_XianJin : public Behaviour {
public:
    std::string_view typeName() const override { return "SORH_XianJin"; }

    Ref<GameObject> obj;

    void Setup(Skill_RH_XianJ_ChuanCX& manage, Ref<GameObject> holder);
    void DestroyMe();

protected:
    void onFrame() override;

private:
    int damage_ = 0;
    DemageType type_ = DemageType::物理;
    std::string hitEffect_;
    std::vector<std::shared_ptr<BuffBase>> debuffs_;
};

} // namespace zorvak

#pragma once

// The charge "野蛮冲撞": it runs its holder, ever faster, into the farthest enemy of the fight, striking and
// stunning whoever stands in the way; in its super form the runner shrugs off control and glows gold. Its driver also
// runs the fused charge.

#include "engine/base/color.h"
#include "game/skills/common/unit_hold.h"
#include "game/skills/movement/dust_trail.h"
#include "game/units/skill/skill_base.h"

#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

/// The charge's texts of levels 2 and 3, which the kick shows too.
inline constexpr std::string_view kChargeText2 =
    "发起加速冲锋,造成3倍基本伤害并2秒眩晕(冲锋途中能撞开敌人并造成2倍伤害)\r\n冷却:10秒";
inline constexpr std::string_view kChargeText3 =
    "发起加速冲锋,造成4倍基本伤害并2秒眩晕(冲锋途中能撞开敌人并造成2倍伤害)\r\n冷却:8秒";

class Skill_YeManChongZhuang : public SkillBase {
public:
    Skill_YeManChongZhuang();
    std::string_view typeName() const override { return "Skill_YeManChongZhuang"; }

    std::string nullObj;
    std::string 击中特效;
    std::string 跑步特效;
    float 撞击倍数 = 2;
    float 沿途倍数 = 2;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

protected:
    void onCreate() override;
};

/// How one charge runs. The card's charge and the fused charge (融合_野蛮_热烈) differ only in these.
struct ChargeRun {
    std::string hitEffect;
    std::string puff;
    float impactFactor = 2;
    float wayFactor = 2;
    DemageType damageType = DemageType::物理;
    float startSpeed = 5;
    /// The push given to a unit on the way: its length, its speed as a share of the runner's, and whether it
    /// comes from the runner (only the push at impact does, for the card's charge).
    float wayPushSeconds = 0.6f;
    float wayPushShare = 0.6f;
    bool wayPushFromRunner = false;
    /// A figure plays its dash; without one the runner only takes the running state.
    bool dashAnimation = true;
    /// Immune to control and tinted gold while it runs.
    bool golden = false;
};

/// The card's charge as a charging skill's fields give it; the fused charge changes a few of the rest.
template <class ChargingSkill>
ChargeRun chargeRunOf(const ChargingSkill& skill)
{
    return {.hitEffect = skill.击中特效,
            .puff = skill.跑步特效,
            .impactFactor = skill.撞击倍数,
            .wayFactor = skill.沿途倍数,
            .damageType = skill.skillDemageType};
}

/// The driver of a charge: it runs its holder, ever faster up to 6, into its target, re-aiming every fifteenth
/// frame; it strikes, stuns and shoves each unit it passes once and the target hard at the end. However it ends
/// (target reached, holder or target fallen or gone, channel broken elsewhere, a clean-up between waves) it gives
/// the holder back its channel, its control and its own colour exactly once, and takes its dust away.
class ChargeDriver : public Behaviour {
public:
    static constexpr float maxRange = 1.5f;

    void Setup(MapTeamManager* registry, Ref<GameObject> caster, Ref<GameObject> target, ChargeRun run);
    void End();
    float speed() const { return curMoveSpeed; }

protected:
    void onFrame() override;
    void onDestroy() override { End(); }

private:
    void aim(HeroBase& holder, const HeroBase& target);
    void strikeOnTheWay(HeroBase& holder, const HeroBase& target);
    void impact(HeroBase& holder, HeroBase& target);

    Ref<GameObject> obj;
    Ref<GameObject> tareObj;
    Ref<HeroBase> hb;
    Ref<HeroBase> tare_hb;
    MapTeamManager* teamManager = nullptr;
    ChargeRun run_;
    glm::vec3 direction{0, 0, 0};
    std::vector<Ref<GameObject>> bindHeroList;
    int updateIndex = 0;
    float curMoveSpeed = 5;
    DustTrail dust;
    std::vector<Ref<GameObject>> smokeObjects;
    UnitHold hold;
    Color ownColor_;
    bool ended = false;
};

class SO_YeManChongZhuang : public ChargeDriver {
public:
    std::string_view typeName() const override { return "SO_YeManChongZhuang"; }
    void Setup(Skill_YeManChongZhuang& skill, Ref<GameObject> caster, Ref<GameObject> target);
};

} // namespace zorvak

#pragma once

// Skills that run a unit along a line and knock aside what it meets. The charge runs its holder, ever faster, into
// the farthest enemy of the fight, striking and stunning whoever stands in the way; in its super form the runner
// shrugs off control and glows gold. The dash runs its holder a fixed five units towards its target, holding each
// unit it meets in place until the dash is over. The kick sends its target flying for a second into the units
// behind it. Each cast makes a driver that moves the unit every frame and lets go of every unit it locked exactly
// once, however it ends; buildings take the kick's blow but are not moved.

#include "engine/base/color.h"
#include "game/skills/common/unit_hold.h"
#include "game/skills/movement/dust_trail.h"
#include "game/units/skill/skill_base.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace zorvak {

/// An object for a driver: a copy of the skill's empty template, or a plain object when it names none.
Ref<GameObject> spawnDriverObject(const std::string& nullObj);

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

class Skill_JuLiChongCi : public SkillBase {
public:
    static constexpr float kDashLength = 5;

    Skill_JuLiChongCi();
    std::string_view typeName() const override { return "Skill_JuLiChongCi"; }

    int 伤害量 = 0;
    std::string nullObj;
    std::string 跑步特效;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    void InitSkillLV();
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;
};

class SO_JuLiChongCi : public Behaviour {
public:
    static constexpr float maxRange = 1.5f;

    std::string_view typeName() const override { return "SO_JuLiChongCi"; }
    void Setup(Skill_JuLiChongCi& skill, Ref<GameObject> caster, Ref<GameObject> target, glm::vec3 finalPos);
    void End();

protected:
    void onFrame() override;
    void onDestroy() override { End(); }

private:
    void strike(HeroBase& holder);

    Ref<GameObject> obj;
    Ref<HeroBase> hb;
    MapTeamManager* teamManager = nullptr;
    glm::vec3 direction{0, 0, 0};
    glm::vec3 finalPos{0, 0, 0};
    std::vector<Ref<GameObject>> bindHeroList;
    float curMoveSpeed = 5;
    DustTrail dust;
    UnitHold holder;
    UnitHold struck;
    std::string puff;
    int damage = 0;
    DemageType damageType = DemageType::物理;
    bool ended = false;
};

class Skill_ZuQiuTi : public SkillBase {
public:
    Skill_ZuQiuTi();
    std::string_view typeName() const override { return "Skill_ZuQiuTi"; }

    std::string nullObj;
    std::string 跑步特效;
    int 伤害量 = 120;

    void Init(Ref<GameObject> caster, HeroBase* casterUnit) override;
    std::string InfoLV1() override;
    std::string InfoLV2() override;
    std::string InfoLV3() override;
    bool useSkill(Ref<GameObject> caster, Ref<GameObject> target) override;

protected:
    void onCreate() override;
};

class SO_ZuQiuTi : public Behaviour {
public:
    static constexpr float maxRange = 1.5f;
    static constexpr float endTime = 1;

    std::string_view typeName() const override { return "SO_ZuQiuTi"; }
    void Setup(Skill_ZuQiuTi& skill, Ref<GameObject> kicker, Ref<GameObject> target);
    void End();

protected:
    void onFrame() override;
    void onDestroy() override { End(); }

private:
    void strike(GameObject& kicker, HeroBase& flyer);

    Ref<GameObject> obj;
    Ref<GameObject> tareObj;
    Ref<HeroBase> tare_hb;
    MapTeamManager* teamManager = nullptr;
    glm::vec3 direction{0, 0, 0};
    std::vector<Ref<GameObject>> bindHeroList;
    float sumTime = 0;
    float curMoveSpeed = 6;
    DustTrail dust;
    UnitHold hold;
    std::string puff;
    int damage = 0;
    DemageType damageType = DemageType::物理;
    bool ended = false;
};

/// Whether the unit is a building, which displacements leave where it stands.
bool staysPut(const HeroBase& unit);

} // namespace zorvak

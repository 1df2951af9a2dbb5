#pragma once

// The fighting unit: the behaviour every unit object carries, through exactly one unit class derived from it. It
// holds the operations that all units share, split over files by concern:
//   hero_setup.cpp     creation stats, levels, bonuses, bars, talents, skills, side changes
//   hero_loop.cpp      cooldowns, decisions, retreat and bandaging, target search, casting, standing
//   hero_move.cpp      facing and walking grid paths
//   hero_skeleton.cpp  the named animations of skeleton-drawn units
//   hero_attack.cpp    the basic attack and the melee hit
//   hero_damage.cpp    the damage pipeline, heals, shields and the overhead bar
//   hero_death.cpp     death, the fading body and raising
//   hero_buffs.cpp     taking buffs and the per-frame buff pass
// All damage enters through `BeAttack`, which may run again inside itself (counters, procs, thorns): lists are
// walked by index or over a copy. A unit acts only while its registry's fight is open.

#include "game/core/catalogue/hero_talent.h"
#include "game/units/common/unit_look.h"
#include "game/units/hero/hero_base_state.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class BoxCollider;
class PathSeeker;
class SkillBase;
struct SkillCard;

enum class HeroType { 英雄 = 0, 小兵 = 1, 召唤物 = 2, 建筑 = 3 };
enum class HeroMoveType { 陆地 = 0, 飞行 = 1 };
/// Which way a damage number leaves; accepted by the hit operations and otherwise unused.
enum class DemageShow朝向 { 反向攻击者 = 0, 正向攻击者 = 1, 向上 = 2 };

/// The animation controller's "State".
namespace unit_state {
inline constexpr int kDead = -1;
inline constexpr int kIdle = 0;
inline constexpr int kActing = 1;
inline constexpr int kRunning = 2;
} // namespace unit_state

class HeroBase : public HeroBaseState {
public:
    HeroBase();
    /// A unit made in code for a given battlefield and registry; templates use the plain form.
    HeroBase(int mapIndex, MapTeamManager* registry);
    ~HeroBase() override;

    std::string_view typeName() const override { return "HeroBase"; }

    // --- Template values
    /// Template paths of the basic-attack shot and of the critical one (empty: the plain one).
    std::string bullet;
    std::string bulletCrit;

    Ref<GameObject> obj;
    HeroType heroType = HeroType::英雄;
    HeroMoveType heroMoveType = HeroMoveType::陆地;
    bool isBuild = false;
    HeroTalent heroTalent;
    std::set<std::string> skelSkinNames;
    std::string curHeroSkinNames;
    std::string currentAnim;
    std::string skelAnimName_Idle = "idle";
    std::string skelAnimName_Spell = "spell";
    std::string skelAnimName_Float = "float";
    std::string skelAnimName_Stun = "spell";
    std::string skelAnimName_Dash = "dash";
    std::string skelAnimName_StartShow = "lvup";
    std::string skelAnimName_Run = "run";
    std::string skelAnimName_Dead = "dead";
    std::string skelAnimName_反击 = "role/counter";
    std::vector<std::string> skelAnimNameList_ATK{"role/atk666"};
    bool isHoldRun = false;
    int runTime = 0;
    bool isRetreat = false;
    float curRetreatStartTime = 0;
    glm::vec2 reverseDirection{0, 0};
    bool isReverseNeedAstart = false;
    float reverseTime = 2;
    glm::vec2 reversePos{0, 0};
    float cur打绷带StartTime = 0;
    bool is打绷带ing = false;
    float 打绷带SumTime = 3;
    float DBDtimer = 0;
    float DBDinterval = 0.5f;
    /// 1 right, -1 left.
    int skel朝向 = 1;
    float timer = 0;
    bool isDealShow = false;
    float fadeSpeed = 0.4f;
    bool isMoveStop = false;
    bool isNoSkill = false;
    bool isBeMocked = false;
    std::vector<glm::vec3> pathPointList;
    int currentIndex = 0;
    float pathGenerateInterval = 1.2f;
    float pathGenerateTimer = 0;

    // --- Hooks, in their fixed order
    /// Passive skills apply their bonuses; unit classes add the side's talents.
    virtual void Start();
    /// Level rules of a unit class, run by `InitHeroLv` for levels 2 and above before growth is applied.
    virtual void InitLvTalent();
    /// Last stand: a lethal hit calls it under the talents that allow one; a class may raise `Hp` here.
    virtual void BeforDeal() {}
    /// A melee hit of this unit has killed.
    virtual void KillAfter() {}

    // --- Set-up (hero_setup.cpp)
    void InitHero(GameObject& unitObject, int maxHp, int maxMp, int baseDamage, float baseAttackCD, int attackType,
                  HeroType type = HeroType::英雄);
    void InitHeroAdd(int lvHpAdd, int lvMpAdd, int lvDamageAdd, float lvAttackCDAdd);
    void InitHeroLv(int heroLv);
    void HeroAddGlobBuff();
    void InitSkelAnimName();
    void skelSkinReSet();
    void InitHpBar(GameObject& unitObject);
    void InitSkill();
    void UpdateAttributeByTalent();
    void AddHeroTalent(const HeroTalent* talent);
    /// A copy of the skill template, initialised and appended; nullptr when the template has no skill.
    SkillBase* AddPrefabsSkill(std::string_view prefabPath, int lv, bool isSuper);
    SkillBase* AddPrefabsSkill(const SkillCard& card);
    /// Takes a skill made in code (a passive one with no object of its own) into the unit's keeping and list.
    SkillBase* AddOwnedSkill(std::unique_ptr<SkillBase> skill, int lv);
    void ReInit(std::string_view tag);

    // --- Loop (hero_loop.cpp)
    bool isCanUpdate() const;
    void SkillColdDown();
    bool JudgAction() const;
    bool BaseAI();
    void 逃跑计算参数();
    void DaBengDai();
    bool FindTarget();
    GameObject* FindNearEnemy() const;
    bool UseSkill();
    float StandIng(float standTime);
    void StandEnd();
    bool getStanding() const { return isStanding; }
    void HoldRun();

    // --- Facing and walking (hero_move.cpp)
    bool Re朝向();
    bool Set朝向(bool isRight);
    void BaseMove();
    void AutoPath(const Ref<GameObject>& goal);
    void AutoPath(glm::vec3 goal);
    void GeneratePath(glm::vec3 goal);
    void SetAnimator_Move();
    /// Steps towards a point, never beyond it.
    void StepTowards(glm::vec3 point, float distance);
    bool IsCollidingWithWall(GameObject& hero) const;

    // --- Skeleton animations (hero_skeleton.cpp)
    void Skel_PlayIdle();
    void Skel_PlaySpell();
    void Skel_PlayFloat();
    void Skel_PlayStun();
    void Skel_PlayDash();
    void Skel_PlayStartShow();
    void Skel_PlayRun();
    void Skel_PlayDead();
    void Skel_Play反击();
    void Skel_PlayAttack();
    void OnAttackComplete();

    // --- Attack (hero_attack.cpp)
    bool Attack();
    void AttackRaising();
    void AttackEnd();

    // --- Damage (hero_damage.cpp)
    int BeAttack(const Ref<GameObject>& attacker, const Ref<GameObject>& skillItem, int demage, DemageType demageType,
                 DemageShow朝向 direction, bool isPureDema);
    int BeAttack(const Ref<GameObject>& attacker, int demage, DemageType demageType, DemageShow朝向 direction,
                 bool isPureDema);
    /// A shot's basic hit.
    int BeAttack(const Ref<GameObject>& attacker, int demage);
    int getRealDemage(const GameObject* attacker, int amount, DemageType damageType) const;
    void Check攻击后法球(const Ref<GameObject>& victim, HeroBase* victimUnit);
    void addHP(int amount);
    void addShieid(int amount);
    void UpdateHPBar();

    // --- Death (hero_death.cpp)
    void Deal(const Ref<GameObject>& attacker);
    void DealAfter();
    /// Brings a dead unit back with the given hit points, visible and hittable again.
    void Revive(int hp);

    // --- Buffs (hero_buffs.cpp)
    void AddBuff(std::shared_ptr<BuffBase> buff);
    bool IsStun() const;
    void UpdateBuff();
    void UpdatePosControl();

    // --- Small shared operations
    UnitLook& look() const;
    bool hasSkeleton() const { return look().hasSkeleton(); }
    glm::vec3 position() const;
    /// Moves the unit, its collider following at once.
    void setPosition(glm::vec3 position);
    /// The registered unit of an object in this unit's fight, or nullptr.
    HeroBase* unitOf(const GameObject* other) const;
    /// The unit component an object carries, registered or not.
    static HeroBase* carriedUnit(const GameObject* other);
    static float now();
    static float frameTime();
    /// Heals done by the bandage running now.
    int bandageHeals() const { return bandageHeals_; }

protected:
    void onCreate() override;
    void onStart() override;

private:
    void findParts();
    void playIdle();
    void playSkeleton(std::string_view name, bool loop, const char* shortName);
    void updateBars(float stunLeft, float stunLength, float silenceLeft, float silenceLength);
    bool isBehind(const HeroBase& target) const;
    void meleeTalentHit(HeroBase& target);
    void splash(const HeroBase& target);
    void lifeSteal(const GameObject* attacker, int real);
    void absorb(int real);
    void showDamage(const Ref<GameObject>& skillItem, int amount, DemageType type);
    void applyBuff(BuffBase& buff, float& stunLeft, float& stunLength, float& silenceLeft, float& silenceLength);
    std::string_view gridName() const;

    std::vector<std::unique_ptr<SkillBase>> ownedSkills_;
    std::unique_ptr<PathSeeker> seeker_;
    std::uint64_t seenAnswers_ = 0;
    Ref<UnitLook> look_;
    Ref<BoxCollider> collider_;
    int bandageHeals_ = 0;
    bool hpBarReady_ = false;
};

} // namespace zorvak

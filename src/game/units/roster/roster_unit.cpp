/*
 * Turns the constant values of a row into a unit's behaviour. Creation applies animations, extras
 * and evolution flags in that order, and the start step then adds skills and talents. Each frame
 * leads through `onFrame` and `act` to `AI`, unless the row keeps the shared loop, and a started
 * attack leads through `AfterAttack` to a shot fired at once or by a delayed routine. The hooks
 * for a lethal hit and for a kill read the same row and the evolution flags, so those flags must
 * be loaded before a fight relies on them.
 */
#include "game/units/roster/roster_unit.h"

#include "engine/scene/game_object.h"
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/projectile/shots.h"
#include "game/units/roster/roster_links.h"
#include "game/units/skill/skill_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"
#include "platform/random.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <exception>

namespace zorvak {
namespace {

// Compared with `heroAttackType`; the rows write the same numbers in `attackType`.
constexpr int kMelee = 1;
constexpr int kRanged = 2;
constexpr int kPercent = 100;
constexpr glm::vec3 kShotLift{0, 0.4f, 0};
/// Bouncing shots leave lower: the usual lift less 0.3.
constexpr glm::vec3 kBounceLift{0, 0.1f, 0};
constexpr glm::vec3 kRevivalOffset{0, -0.5f, 0};
constexpr float kRevivalEffectSeconds = 2;
constexpr std::string_view kRevivalEffect = "Prefabs/SkillObj/skel_复活特效";
constexpr float kChatDelay = 2;
constexpr float kFlashSpread = 0.1f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kFollowSeconds = 0.3f;
constexpr float kSplitShare = 0.7f;
constexpr int kLevelSix = 6;
constexpr int kLevelEleven = 11;
constexpr int kLevelTwelve = 12;
constexpr int kLevelThirteen = 13;
constexpr int kLevelsPerCooldownStep = 3;
// Below this distance `goStraight` uses a zero direction instead of dividing by a length near
// zero.
constexpr float kStill = 0.00001f;
constexpr std::string_view kFearless = "无畏金身";
/// The names a skeleton figure keeps when its class names none of its own.
constexpr std::string_view kDefaultAttack = "role/atk666";
constexpr std::string_view kDefaultSpell = "spell";

} // namespace

// The static is built on the first call, so it can be used during start-up whatever the order of
// other globals. All units share this one object.
RosterLinks& rosterLinks()
{
    static RosterLinks links;
    return links;
}

void RosterUnit::OnCreated()
{
    applyAnimations();
    applyExtras();
    // Must come before the double cast bonus below, which depends on the flag loaded here.
    if (row_.evolution && row_.evolution->loadAtCreation)
        LoadEvolution();
    // `applyExtras` has just assigned the base chance, so this adds to a known value: a base of 8
    // with 5 evolved gives 13.
    if (HasEvolution1)
        双重施法Per += row_.extra.doubleCastEvolved;
    分裂箭Count = row_.splitArrows;
}

void RosterUnit::applyAnimations()
{
    if (row_.unit.look != LookKind::Skeleton)
        return;
    // Keeping the defaults wins over any attack names in the row. With neither, the unit's present
    // animations stay.
    if (row_.keepAnimations) {
        skelAnimNameList_ATK = {std::string(kDefaultAttack)};
        skelAnimName_Spell = kDefaultSpell;
    } else if (!row_.attacks[0].empty()) {
        // Without the clear, the row's names would be added behind the ones already there. Empty
        // slots are skipped because the array has two places even for a class with one attack.
        skelAnimNameList_ATK.clear();
        for (std::string_view name : row_.attacks)
            if (!name.empty())
                skelAnimNameList_ATK.emplace_back(name);
    }
    if (!row_.runAnimation.empty())
        skelAnimName_Run = row_.runAnimation;
}

// For speed, standing time and skill name, zero or empty means the present value stays. Double
// cast and cooldown reduction are assigned as they are, so a zero there resets them.
void RosterUnit::applyExtras()
{
    const ExtraSetUp& extra = row_.extra;
    if (extra.projectileSpeed > 0)
        子弹速度 = extra.projectileSpeed;
    // `allowRetreat` wins when a row sets both flags.
    allow逃跑 = (allow逃跑 && !extra.forbidRetreat) || extra.allowRetreat;
    双重施法Per = extra.doubleCast;
    skillCDreducePer = extra.skillCdReduce;
    if (extra.attackStanding > 0)
        AttackStanding = extra.attackStanding;
    if (!extra.skill1Name.empty())
        skill1Name = extra.skill1Name;
    isBuild = isBuild || extra.building;
    if (extra.flying)
        heroMoveType = HeroMoveType::飞行;
    if (extra.immobile)
        moveSpeed = 0;
}

void RosterUnit::LoadEvolution()
{
    const EvolutionTexts* texts = row_.evolution;
    if (!texts)
        return;
    HeroEvolution1Info = texts->info1;
    HeroEvolution1Src = texts->src1;
    HeroEvolution2Info = texts->info2;
    HeroEvolution2Src = texts->src2;
    const std::string_view code = texts->recordName.empty() ? std::string_view(HeroName) : texts->recordName;
    // Calling an empty `std::function` would throw, so an unfilled link is tested first. A null
    // record leaves the flags as they were.
    if (rosterLinks().heroRecord) {
        if (const HeroData* record = rosterLinks().heroRecord(code)) {
            HasEvolution1 = record->HasEvolution1;
            HasEvolution2 = record->HasEvolution2;
        }
    }
    // Assigned, not added, so loading at creation and again at the start does not count it twice.
    if (HasEvolution1 && row_.extra.magicAmplifyEvolved > 0)
        魔法伤害增幅 = row_.extra.magicAmplifyEvolved;
}

void RosterUnit::Start()
{
    switch (row_.start) {
    // Returns at once, so the own skill, the chat line, the start show and `OnStarted` are skipped
    // too.
    case StartStep::None:
        return;
    case StartStep::Inherited:
        HeroBase::Start();
        break;
    case StartStep::Pattern:
        if (row_.startLog)
            logInfo("Hero Start   {}", object().name());
        HeroBase::Start();
        // Reloaded before the talents are applied, so the flags are current by then.
        if (row_.evolution && row_.evolution->reloadAtStart)
            LoadEvolution();
        UpdateAttributeByTalent();
        break;
    }
    addOwnSkill();
    if (!row_.startChat.empty() && Common::百分比概率(kPercent))
        Common::FightShowChat(object(), row_.startChat, kChatDelay);
    if (row_.startShow)
        Skel_PlayStartShow();
    OnStarted();
}

void RosterUnit::addOwnSkill()
{
    if (row_.ownSkill.empty())
        return;
    // A skill that fails to load is logged and the rest of the start step still runs.
    try {
        AddPrefabsSkill(row_.ownSkill, row_.ownSkillLevel, false);
    } catch (const std::exception& error) {
        logWarning(" catch Exception{}", error.what());
    }
}

void RosterUnit::InitLvTalent()
{
    const LevelRules* rules = row_.levelRules;
    if (!rules)
        return;
    logInfo("{}", rules->log);
    if (HeroLv >= kLevelSix) {
        srcPhyResist += static_cast<float>(rules->lv6Phys);
        allow逃跑 = allow逃跑 || rules->lv6Retreat;
        if (rules->lv6Fearless)
            hero天赋s.emplace_back(kFearless);
        if (rules->lv6Range > 0)
            atk_rang = rules->lv6Range;
    }
    // `lv11Hp` switches both growth values, so a row must give the two together.
    if (HeroLv >= kLevelEleven && rules->lv11Hp > 0) {
        LvHpAdd = rules->lv11Hp;
        LvDamageAdd = rules->lv11Damage;
    }
    if (HeroLv >= kLevelTwelve && rules->lv12AttackCD > 0) {
        // The level set-up takes the growth off the base cooldown afterwards; a base that leads to the named
        // cooldown keeps the shorter of the two.
        const float steps = std::floor(static_cast<float>(HeroLv - 1) / kLevelsPerCooldownStep);
        // At level 13 there are floor(12 / 3) = 4 steps. With a target of 1.0 and a growth of 0.1
        // the base becomes at most 1.4, and taking off 4 * 0.1 leads back to 1.0.
        srcAttackCD = std::min(srcAttackCD, rules->lv12AttackCD + steps * LvAttackCDAdd);
    }
    // Comes last so that it replaces the range from level 6.
    if (HeroLv >= kLevelThirteen && rules->lv13Range > 0)
        atk_rang = rules->lv13Range;
}

void RosterUnit::BeforDeal()
{
    if (row_.lastStandPer > 0) {
        logInfo("BeforDeal");
        if (HasEvolution1) {
            logInfo("BeforDeal 222222");
            // Health is set, not added: a share of 10 with a maximum of 600 leaves 60.
            Hp = HpMax / kPercent * row_.lastStandPer;
        }
    }
    if (row_.revivalPer > 0)
        revive();
}

void RosterUnit::revive()
{
    logInfo("骷髅 BeforDeal");
    if (!isLive) {
        if (row_.revivalLogsDeath)
            logInfo("骷髅 BeforDeal  已经死了, 不能复活");
        return;
    }
    logInfo("骷髅 BeforDeal  开始计算复活");
    // The evolved chance replaces the normal one: 15 and 30 give 30, not 45. An evolved chance of
    // zero falls back to the normal one.
    const int chance = HasEvolution1 && row_.revivalPerEvolved > 0 ? row_.revivalPerEvolved : row_.revivalPer;
    if (!Common::百分比概率(chance))
        return;
    ++cur复活次数;
    Revive(HpMax);
    if (object().childCount() > 0)
        object().child(0).setActive(true);
    look().setState(unit_state::kIdle);
    fightShow().follower(kRevivalEffect, object(), position() + kRevivalOffset, 0, kRevivalEffectSeconds);
}

void RosterUnit::KillAfter()
{
    // The level must be exceeded: with 5 in the row, the heal begins at level 6.
    if (row_.killHealPer <= 0 || !HasEvolution1 || HeroLv <= row_.killHealAboveLevel)
        return;
    // With a maximum of 580 and a share of 15 the heal is 87; from 520 that would be 607, so it
    // stops at 580.
    Hp = std::min(HpMax, Hp + HpMax * row_.killHealPer / kPercent);
    UpdateHPBar();
}

void RosterUnit::onFrame()
{
    switch (row_.frame) {
    // The shared loop does the whole frame here, and `act` is not reached.
    case FrameStep::Pattern:
        UnitClass::onFrame();
        return;
    case FrameStep::Inert:
        return;
    case FrameStep::Eager:
        // Without a registry it has no side to fight for.
        if (!teamManager)
            return;
        break;
    case FrameStep::BuffsFirst:
        if (!isCanUpdate())
            return;
        UpdateBuff();
        break;
    case FrameStep::SkillsOnly:
    case FrameStep::FreeAction:
        if (!isCanUpdate())
            return;
        break;
    }
    if (!isLive) {
        look().setState(unit_state::kDead);
        if (row_.unit.fades)
            DealAfter();
        return;
    }
    act();
}

void RosterUnit::act()
{
    SkillColdDown();
    // `BuffsFirst` has already ticked the buffs in `onFrame`; a second tick would run them down
    // twice as fast.
    if (row_.frame != FrameStep::BuffsFirst)
        UpdateBuff();
    if (row_.frame == FrameStep::FreeAction) {
        if (!IsStun() && !isStanding && !isStatic)
            AI();
        return;
    }
    if (JudgAction())
        AI();
}

void RosterUnit::AI()
{
    // A building only casts; a unit that never acts decides nothing.
    if (row_.frame == FrameStep::Inert)
        return;
    // Tested before the decision, so a building's `decision` value has no effect.
    if (row_.frame == FrameStep::SkillsOnly) {
        UseSkill();
        return;
    }
    switch (row_.decision) {
    case Decision::Pattern:
        UnitClass::AI();
        return;
    case Decision::PlainChaser:
        plainChase();
        return;
    case Decision::Straight:
        goStraight();
        return;
    }
}

void RosterUnit::plainChase()
{
    if (!FindTarget())
        return;
    if (targetDistance > atk_rang)
        BaseMove();
    // Tested again rather than with an else, so a distance that the move has refreshed counts in
    // the same frame.
    if (targetDistance <= atk_rang)
        Attack();
}

void RosterUnit::goStraight()
{
    if (isStanding || !FindTarget() || !targetObj)
        return;
    const glm::vec3 way = targetObj->transform().position() - position();
    const float length = glm::length(way);
    const glm::vec3 direction = length > kStill ? way / length : glm::vec3(0, 0, 0);
    // Also flips when the target is straight above or below, where x is zero.
    look().setFlipX(!(direction.x > 0));
    UseSkill();
    // A skill cast just above may have made the unit stand, and then it must neither walk nor
    // strike.
    if (isStanding)
        return;
    if (targetDistance > atk_rang) {
        look().setState(unit_state::kRunning);
        setPosition(position() + direction * frameTime() * moveSpeed);
        return;
    }
    if (Attack())
        AfterAttack();
}

void RosterUnit::AfterAttack()
{
    // `EveryAttack` shoots for melee units too, while `Pattern` needs a ranged one.
    const bool shoots =
        row_.unit.shot == ShotStep::EveryAttack || (row_.unit.shot == ShotStep::Pattern && heroAttackType == kRanged);
    if (!shoots)
        return;
    switch (row_.shotForm) {
    case ShotForm::None:
        return;
    case ShotForm::Immediate:
    case ShotForm::ImmediateAtFeet:
    case ShotForm::FlashAtTarget:
        // Goes through `Shoot`, so a `shoot` value in the row or an override in a derived class
        // applies here as well.
        Shoot();
        return;
    case ShotForm::FollowTarget:
        if (heroAttackType == kMelee)
            followTarget();
        return;
    case ShotForm::Delayed:
    case ShotForm::DelayedNoCrit:
    case ShotForm::Bouncing:
    case ShotForm::SplitArrows:
        startRoutine(Shot(row_.unit.shotDelay));
        return;
    }
}

void RosterUnit::Shoot()
{
    switch (row_.shoot != ShotForm::None ? row_.shoot : row_.shotForm) {
    case ShotForm::Immediate:
        fireNow(false);
        return;
    case ShotForm::ImmediateAtFeet:
        fireNow(true);
        return;
    case ShotForm::FlashAtTarget:
        flashAtTarget();
        return;
    default:
        UnitClass::Shoot();
        return;
    }
}

void RosterUnit::fireNow(bool fromFeet)
{
    shots::homing(*this, bullet, position() + (fromFeet ? glm::vec3(0, 0, 0) : kShotLift), targetObj, damage, false);
}

void RosterUnit::flashAtTarget()
{
    if (!targetObj)
        return;
    const float x = rng().range(-kFlashSpread, kFlashSpread);
    const float y = rng().range(-kFlashSpread, kFlashSpread);
    shots::effect(bullet, targetObj->transform().position() + glm::vec3(x, y, 0), kFlashSeconds);
}

void RosterUnit::followTarget()
{
    if (bullet.empty() || !targetObj)
        return;
    fightShow().follower(bullet, *targetObj, targetObj->transform().position(), 0, kFollowSeconds);
}

Routine RosterUnit::Shot(float delayTime)
{
    // The template and the crit roll are settled before the wait. Position, target and damage are
    // read after it, so the shot leaves from where the unit then stands.
    std::string shot = bullet;
    bool critical = false;
    if (row_.shotForm == ShotForm::Delayed && Common::百分比概率(CritPer)) {
        critical = true;
        // Without a crit template the shot keeps its usual look and still counts as critical.
        if (!bulletCrit.empty())
            shot = bulletCrit;
    }
    co_await wait(delayTime);
    switch (row_.shotForm) {
    case ShotForm::Bouncing:
        shots::bouncing(*this, bullet, position() + kBounceLift, targetObj, damage);
        break;
    case ShotForm::SplitArrows:
        splitShot();
        break;
    default:
        shots::homing(*this, shot, position() + kShotLift, targetObj, damage, critical);
        break;
    }
}

void RosterUnit::splitShot()
{
    const glm::vec3 from = position() + fightContext().offset;
    // The cast drops the fraction: 54 damage gives 37.8, so each arrow deals 37.
    const int arrowDamage = static_cast<int>(static_cast<float>(damage) * kSplitShare);
    shots::homing(*this, bullet, from, targetObj, arrowDamage, false);
    if (!teamManager)
        return;
    int more = 0;
    for (GameObject* other : teamManager->getOppoListByRang(object().tag(), object(), atk_rang)) {
        // The target already has the first arrow.
        if (other == targetObj.get())
            continue;
        // The first arrow counts towards the limit: 3 allows two more, and 1 or 0 allows none.
        if (more >= 分裂箭Count - 1)
            break;
        shots::homing(*this, bullet, from, Ref<GameObject>(other), arrowDamage, false);
        ++more;
    }
}

} // namespace zorvak

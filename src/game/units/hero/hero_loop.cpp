/*
 * Drives a unit's decisions from frame to frame: cooldowns and regeneration, retreat and
 * bandaging, target choice and casting. BaseAI returns true when it has used up the frame itself,
 * and a hurt unit passes through it in order: 逃跑计算参数 plans the escape, the unit runs for
 * reverseTime, then DaBengDai heals it in steps. UseSkill starts a cast, and StandIng holds the
 * unit in isStanding until the delayed StandEnd releases it. The stages signal each other through
 * flags such as isRetreat, is打绷带ing and isStanding.
 */
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"
#include "game/units/skill/skill_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

namespace zorvak {
namespace {

constexpr float kRetreatSpeedFactor = 1.2f;
constexpr float kTinyLength = 0.00001f;
// Squared, so it stands for a distance of 100.
constexpr float kSearchBoundSquared = 10000;
constexpr int kBandageHealPercent = 5;
/// A full bandage heals this often, 30 % of the maximum in all, whatever the frame timing.
constexpr int kBandageHeals = 6;
constexpr float kHealSignScatter = 0.5f;
constexpr std::string_view kHealSign = "Prefabs/SkillObj/治疗1";
constexpr std::string_view kDoubleCastCrown = "Prefabs/SkillObj/skel_向上王冠";
constexpr float kCrownSeconds = 2;
constexpr glm::vec3 kCrownOffset{0, -0.3f, 0};
constexpr std::string_view kTreeTag = "Tree";
constexpr float kEscapeLineWidth = 0.5f;

float planeDistanceSquared(glm::vec3 a, glm::vec3 b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

bool HeroBase::isCanUpdate() const
{
    return teamManager && teamManager->isCanFight;
}

void HeroBase::SkillColdDown()
{
    const float delta = frameTime();
    for (std::size_t i = 0; i < skillList.size(); ++i) {
        SkillBase* skill = skillList[i].get();
        if (!skill || skill->cdCur == 0)
            continue;
        skill->cdCur -= delta;
        // Stopped at exactly 0, because the skip above compares with == 0.
        if (skill->cdCur < 0)
            skill->cdCur = 0;
    }
    if (Hp恢复 <= 0)
        return;
    timer += delta;
    if (timer >= 1) {
        // Subtracting keeps the overshoot: 1.03 leaves 0.03 for the next second, where a reset to
        // 0 would slow the healing. One call heals at most once.
        timer -= 1;
        Hp = std::min(Hp + Hp恢复, HpMax);
        UpdateHPBar();
    }
}

bool HeroBase::JudgAction() const
{
    return !IsStun() && !isStanding && !isSpellChannel && !isStatic && !isMoveControl;
}

bool HeroBase::BaseAI()
{
    if (isHoldRun) {
        logInfo("BaseAI  Run!!!!!");
        return true;
    }
    if (is打绷带ing) {
        DaBengDai();
        return true;
    }
    // 逃跑计算参数 raises runTime, so a unit that has fled does not start again while runTime stays
    // nonzero. The half is an integer: with HpMax 101 the retreat starts below 50.
    if (Hp < HpMax / 2 && runTime == 0 && allow逃跑 && teamManager && obj && teamManager->countLiveMyTeam(*obj) > 1)
        逃跑计算参数();
    if (!isRetreat)
        return false;
    if (now() - curRetreatStartTime < reverseTime) {
        SetAnimator_Move();
        // Skills stay usable on the run; a cast sets isStanding, and the unit then holds its place
        // for the frame.
        UseSkill();
        if (isStanding)
            return true;
        const float step = moveSpeed * kRetreatSpeedFactor * frameTime();
        if (isReverseNeedAstart) {
            AutoPath(glm::vec3(reversePos, 0));
            if (!pathPointList.empty() && currentIndex < static_cast<int>(pathPointList.size()))
                StepTowards(pathPointList[static_cast<std::size_t>(currentIndex)], step);
        } else {
            const glm::vec3 here = position();
            setPosition({here.x + reverseDirection.x * step, here.y + reverseDirection.y * step, here.z});
        }
        Set朝向(reverseDirection.x > 0);
        return true;
    }
    // The run is over: the bandage counters start from zero, and false lets the caller carry on
    // with this frame. Bandaging begins with the next call.
    isRetreat = false;
    is打绷带ing = true;
    cur打绷带StartTime = now();
    bandageHeals_ = 0;
    DBDtimer = 0;
    return false;
}

void HeroBase::逃跑计算参数()
{
    isRetreat = true;
    runTime += 1;
    curRetreatStartTime = now();
    const glm::vec3 here = position();
    glm::vec2 sum{0, 0};
    int count = 0;
    if (const TeamMap* opponents = teamManager && obj ? teamManager->GetOpponentTeam(*obj) : nullptr)
        opponents->forEach([&](GameObject& object, HeroBase& unit) {
            if (!unit.isLive)
                return;
            const glm::vec3 at = object.transform().position();
            sum += glm::vec2(at.x, at.y);
            ++count;
        });
    // With no live opponent reverseDirection keeps its previous value. Otherwise it points away
    // from their mean: from (0, 0) with opponents at (3, 0) and (5, 0) it is (-1, 0), and
    // moveSpeed 2 over reverseTime 3 puts reversePos at (-6, 0).
    if (count > 0) {
        const glm::vec2 mean = sum / static_cast<float>(count);
        const glm::vec2 toward = mean - glm::vec2(here.x, here.y);
        const float length = glm::length(toward);
        // A unit standing on the mean gets a zero direction instead of a division by zero.
        const glm::vec2 direction = length < kTinyLength ? glm::vec2(0, 0) : toward / length;
        reverseDirection = -direction;
    }
    reversePos = glm::vec2(here.x, here.y) + reverseDirection * moveSpeed * reverseTime;
    isReverseNeedAstart = Common::判断路线是否有障碍物({here.x, here.y}, reversePos, kEscapeLineWidth, kTreeTag);
}

void HeroBase::DaBengDai()
{
    if (bandageHeals_ >= kBandageHeals) {
        isSpellChannel = false;
        is打绷带ing = false;
        return;
    }
    DBDtimer += frameTime();
    if (DBDtimer < DBDinterval)
        return;
    Hp += percentOf(HpMax, kBandageHealPercent);
    UpdateHPBar();
    const float dx = rng().range(-kHealSignScatter, kHealSignScatter);
    const float dy = rng().range(-kHealSignScatter, kHealSignScatter);
    fightShow().effectAt(kHealSign, position() + glm::vec3(dx, dy, 0));
    DBDtimer = 0;
    ++bandageHeals_;
    // Closing here releases the unit with the last heal itself, without another wait of
    // DBDinterval.
    if (bandageHeals_ >= kBandageHeals) {
        isSpellChannel = false;
        is打绷带ing = false;
    }
}

bool HeroBase::FindTarget()
{
    if (isBeMocked) {
        // A taunted unit keeps its taunter while the taunter lives, measuring afresh each frame; once the taunter
        // is dead or gone, it searches as usual.
        HeroBase* taunter = unitOf(targetObj.get());
        if (taunter && taunter->isLive) {
            targetBase = taunter;
            const glm::vec3 at = targetObj->transform().position();
            targetDistance = std::sqrt(planeDistanceSquared(position(), at));
            Re朝向();
            return true;
        }
        targetBase = nullptr;
    }
    GameObject* nearest = FindNearEnemy();
    // Replaced even when the search finds nothing, so an old target is dropped.
    targetObj = Ref<GameObject>(nearest);
    if (!nearest)
        return false;
    targetDistance = std::sqrt(planeDistanceSquared(position(), nearest->transform().position()));
    Re朝向();
    return true;
}

GameObject* HeroBase::FindNearEnemy() const
{
    if (!teamManager || !obj)
        return nullptr;
    const int ownLive = teamManager->countLiveMyTeam(*obj);
    const glm::vec3 here = position();
    GameObject* nearest = nullptr;
    float bound = kSearchBoundSquared;
    teamManager->forEachCanFireOpponent(*obj, [&](GameObject& candidate, HeroBase& unit) {
        if (!unit.IsBeFind)
            return;
        // While ownLive is above 1, a unit with a CoverDistance is skipped unless 比较距离 accepts the
        // pair; a last survivor ignores cover.
        if (ownLive > 1 && unit.CoverDistance > 0 && !Common::比较距离(obj.get(), &candidate, unit.CoverDistance))
            return;
        const float distance = planeDistanceSquared(here, candidate.transform().position());
        // Strictly less, so the first of equally near candidates stays, and one 100 or more away
        // is not taken.
        if (distance < bound) {
            bound = distance;
            nearest = &candidate;
        }
    });
    return nearest;
}

bool HeroBase::UseSkill()
{
    if (isNoSkill)
        return false;
    for (std::size_t i = 0; i < skillList.size(); ++i) {
        Ref<SkillBase> skill = skillList[i];
        if (!skill || skill->skillActionType == SkillActionType::被动属性 ||
            skill->skillTrigger == SkillTrigger::被动触发)
            continue;
        if (!skill->useSkill(obj, targetObj))
            continue;
        if (skill)
            ++skill->castCount;
        if (双重施法Per > 0 && Common::百分比概率(双重施法Per)) {
            logInfo("双重施法Per");
            // A double cast is a cleared cooldown: the skill is ready again, but nothing is cast a
            // second time here.
            if (skill)
                skill->cdCur = 0;
            if (obj)
                Common::ObjSkelFollower(*obj, kDoubleCastCrown, kCrownSeconds, kCrownOffset);
        }
        if (!isSkel)
            look().setState(unit_state::kActing);
        else if (!isSpellChannel)
            Skel_PlaySpell();
        StandIng(skill ? skill->SkillShowTime : 0);
        return true;
    }
    return false;
}

float HeroBase::StandIng(float standTime)
{
    isStanding = true;
    invoke(standTime, [this] { StandEnd(); });
    return standTime;
}

void HeroBase::StandEnd()
{
    isStanding = false;
    // A unit that died during the cast keeps its dead pose; going idle would overwrite it.
    if (!isLive)
        return;
    if (!isSkel)
        look().setState(unit_state::kIdle);
    else if (!isSpellChannel)
        Skel_PlayIdle();
}

void HeroBase::HoldRun()
{
    SetAnimator_Move();
    // Makes BaseAI return true at its first test, ahead of bandaging and retreat.
    isHoldRun = true;
}

} // namespace zorvak

/*
 * Holds a unit's timed effects and turns them into its values in force each frame. AddBuff turns
 * away what an immunity blocks and appends the rest. UpdateBuff first lets UpdatePosControl push
 * the unit and drop spent records, then resets the values to their sources, counts the buffs down
 * and applies them again through applyBuff. Damage and death from expired buffs are settled after
 * that walk, and updateBars shows the stun or silence left.
 */
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"
#include "platform/log.h"

#include <algorithm>

namespace zorvak {
namespace {

// Limits the sum made by PhyResist buffs: 60 plus a buff of 20 gives 70. HoldPhyResist sets its
// value without this limit.
constexpr float kPhyResistCap = 70;

// Matches by record identity and erases one entry for each listed. A push that meets a wall just
// as its time is up is listed twice; the second search then normally finds nothing.
void removeAll(std::vector<std::shared_ptr<BuffBase>>& list, const std::vector<std::shared_ptr<BuffBase>>& gone)
{
    for (const auto& buff : gone) {
        auto found = std::find(list.begin(), list.end(), buff);
        if (found != list.end())
            list.erase(found);
    }
}

} // namespace

void HeroBase::AddBuff(std::shared_ptr<BuffBase> buff)
{
    if (!buff)
        return;
    switch (buff->buffType) {
    case BuffType::Stun: {
        if (is控制免疫 || is晕眩免疫 || src晕眩免疫)
            return;
        isSpellChannel = false;
        is打绷带ing = false;
        if (HeroBase* source = carriedUnit(buff->heroObj.get())) {
            // Counted in full as the stun is added, so two overlapping stuns of 2 seconds count as
            // 4. Without a source unit neither side's statistic changes.
            source->TotalStunTime += buff->srcBuffTime;
            TotalBeStunTime += buff->srcBuffTime;
        }
        break;
    }
    case BuffType::MoveStop:
        if (is控制免疫)
            return;
        isSpellChannel = false;
        break;
    case BuffType::PosControl:
        // Buildings cannot be pushed, though they can still be stunned.
        if (heroType == HeroType::建筑 || is控制免疫)
            return;
        isSpellChannel = false;
        is打绷带ing = false;
        break;
    default:
        break;
    }
    buffList.push_back(std::move(buff));
}

bool HeroBase::IsStun() const
{
    return std::any_of(buffList.begin(), buffList.end(),
                       [](const auto& buff) { return buff->buffType == BuffType::Stun && buff->buffTime > 0; });
}

void HeroBase::UpdatePosControl()
{
    isMoveControl = false;
    look().setAnimatorSpeed(1);
    // Removal waits until the walk is over, so that the indices stay valid.
    std::vector<std::shared_ptr<BuffBase>> removed;
    const float delta = frameTime();
    // By index, holding each record: what a step sets off may add buffs to this list.
    for (std::size_t i = 0; i < buffList.size(); ++i) {
        const std::shared_ptr<BuffBase> buff = buffList[i];
        if (buff->buffType == BuffType::PosControl) {
            isMoveControl = true;
            // The collision test reads the moved position, so the old one is kept to undo a step
            // into a wall.
            const glm::vec3 before = position();
            setPosition(before + buff->controlDirection * delta * buff->controlMoveSpeed);
            if (Common::IsCoordinateColliding(position())) {
                logInfo("A星撞墙了:({:.2f}, {:.2f}, {:.2f})", position().x, position().y, position().z);
                isMoveControl = false;
                removed.push_back(buff);
                logInfo("  removeBuff 1  ");
                setPosition(before);
            }
            if (isLive && isSkel)
                Skel_PlayFloat();
        }
        if (buff->buffTime <= 0) {
            removed.push_back(buff);
            logInfo("  removeBuff 2  ");
        }
    }
    removeAll(buffList, removed);
}

void HeroBase::applyBuff(BuffBase& buff, float& stunLeft, float& stunLength, float& silenceLeft, float& silenceLength)
{
    const bool timeLeft = buff.buffTime > 0;
    switch (buff.buffType) {
    case BuffType::HoldPhyResist:
        // Replaces the resistance where PhyResist adds to it, so list order counts: from 0, a hold
        // of 30 then a buff of 20 gives 50, the reverse 30.
        if (buff.buffValue > 0)
            phyResist = static_cast<float>(buff.buffValue);
        break;
    case BuffType::Stun:
        if (!timeLeft)
            break;
        // A pushed unit keeps the float animation that UpdatePosControl started this frame.
        if (isSkel && !isMoveControl)
            Skel_PlayStun();
        stunLeft = std::max(stunLeft, buff.buffTime);
        stunLength = std::max(stunLength, buff.srcBuffTime);
        break;
    case BuffType::NoSkill:
        if (!timeLeft)
            break;
        silenceLeft = std::max(silenceLeft, buff.buffTime);
        silenceLength = std::max(silenceLength, buff.srcBuffTime);
        isNoSkill = true;
        break;
    case BuffType::BeMocked:
        isBeMocked = isBeMocked || timeLeft;
        break;
    case BuffType::反伤:
        if (timeLeft)
            反伤Per += buff.buffValue;
        break;
    case BuffType::PhyResist:
        if (timeLeft)
            phyResist = std::min(phyResist + static_cast<float>(buff.buffValue), kPhyResistCap);
        break;
    case BuffType::MoveStop:
        isMoveStop = true;
        break;
    default:
        break;
    }
}

void HeroBase::UpdateBuff()
{
    isMoveControl = false;
    // Runs before the life check, so a dead unit is still pushed and its spent records still leave
    // the list.
    UpdatePosControl();
    if (!isLive)
        return;
    // Each pass starts again from the sources; without this reset the additions in applyBuff would
    // pile up frame after frame.
    phyResist = srcPhyResist;
    magResist = srcMagResist;
    反伤Per = src反伤Per;
    CritPer = srcCritPer;
    isBeMocked = false;
    isMoveStop = false;
    isNoSkill = false;
    look().setAnimatorSpeed(1);
    if (isSkel)
        look().setSkeletonTimeScale(1);
    float stunLeft = 0;
    // Starting at 1 keeps the bar's division away from zero. It also means a stun of 0.5 seconds
    // fills at most half the bar.
    float stunLength = 1;
    float silenceLeft = 0;
    float silenceLength = 1;
    std::vector<std::shared_ptr<BuffBase>> expired;
    const float delta = frameTime();
    // Buffs added during the walk wait for the next frame; the second bound covers a list that has
    // shrunk meanwhile.
    const std::size_t counted = buffList.size();
    for (std::size_t i = 0; i < counted && i < buffList.size(); ++i) {
        const std::shared_ptr<BuffBase> buff = buffList[i];
        buff->buffTime -= delta;
        applyBuff(*buff, stunLeft, stunLength, silenceLeft, silenceLength);
        if (buff->buffTime > 0)
            continue;
        if (buff->buffType == BuffType::Damage中毒 && buff->buffShowType == BuffShowType::EndShow)
            fightShow().poisonSkin(*this);
        if (buff->IsHaveBuffShow && buff->buffShowType == BuffShowType::EndShow && hasObject())
            fightShow().follower(buff->buffShowObj, object(), position() + fightContext().offset, 0,
                                 buff->buffShowTime);
        expired.push_back(buff);
        logInfo("  removeBuff 2  ");
    }
    // Settled after the walk because BeAttack can run again inside itself and change buffList; the
    // expired copy stays unchanged.
    for (const auto& buff : expired) {
        if (buff->buffType == BuffType::Damage || buff->buffType == BuffType::Damage中毒) {
            BeAttack(buff->heroObj, buff->heroObj, buff->buffValue, buff->damageType, DemageShow朝向::反向攻击者,
                     false);
        } else if (buff->buffType == BuffType::Dying) {
            // Death ends the pass without redrawing the bars. Expired records not yet settled have
            // no time left, so the next UpdatePosControl drops them without effect.
            Deal(nullptr);
            removeAll(buffList, {buff});
            return;
        }
        removeAll(buffList, {buff});
    }
    updateBars(stunLeft, stunLength, silenceLeft, silenceLength);
}

void HeroBase::updateBars(float stunLeft, float stunLength, float silenceLeft, float silenceLength)
{
    UnitLook& bar = look();
    if (!hpBarReady_ || !bar.hasHpBar())
        return;
    bar.showStunBar(false);
    if (stunLeft > 0) {
        bar.showStunIcon(true);
        // With 1.5 seconds left of 2, the bar shows 75.
        bar.showStunBar(true, static_cast<int>(stunLeft * 100 / stunLength));
    } else {
        bar.showStunIcon(false);
    }
    // Stun and silence share one bar, and stun takes it while both last.
    if (silenceLeft > 0 && stunLeft <= 0)
        bar.showStunBar(true, static_cast<int>(silenceLeft * 100 / silenceLength));
}

} // namespace zorvak

/*
 * Implements what skills share: binding to a caster, cooldown, keyword bonus and effect skins.
 * `Init` stores the caster's unit and team manager, on which the other methods depend. Without a
 * unit the talent, the bonus and the skins of the skill's own holder are skipped, and without a
 * team manager no cast succeeds.
 */
#include "game/units/skill/skill_base.h"

#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "platform/log.h"
#include "platform/random.h"

#include <algorithm>

namespace zorvak {
namespace {

constexpr float kTalentCooldownFactor = 0.9f;
constexpr int kScatterMin = -50;
constexpr int kScatterEnd = 50;
constexpr int kKeywordBonus = 10;
/// The two heroes whose second evolution strengthens skills of a keyword.
constexpr std::string_view kTrapHero = "羽毛印第安";
constexpr std::string_view kChargeHero = "白牛";

bool hasKeyword(const std::vector<std::string>& keywords, std::string_view word)
{
    return std::find(keywords.begin(), keywords.end(), word) != keywords.end();
}

} // namespace

void SkillBase::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    obj = std::move(caster);
    heroBase = casterUnit;
    teamManager = casterUnit ? casterUnit->teamManager : nullptr;
    // Must follow the assignment of `heroBase`, which the bonus reads. `kwList` has to be filled
    // before `Init`, since an empty list ends the bonus check at once.
    KeyWordInit();
}

bool SkillBase::TryUseSkill(const Ref<GameObject>& caster, const Ref<GameObject>& target)
{
    // The cooldown is compared with exactly zero, so whatever counts it down has to stop at 0 and
    // not go below.
    if (cdCur != 0 || !Common::比较距离(caster.get(), target.get(), rang))
        return false;
    if (teamManager) {
        cdCur = cdMax;
        return true;
    }
    P2("teamManager == null");
    return false;
}

void SkillBase::UpdateTalent()
{
    // Shortens `cdMax` itself, so calls add up: 10 becomes 9, and a second call makes it 8.1.
    if (heroBase && heroBase->heroTalent.talentName == TalentName::魔法天赋)
        cdMax = cdMax * kTalentCooldownFactor;
}

void SkillBase::RondomCurCD()
{
    UpdateTalent();
    const int scatter = rng().range(kScatterMin, kScatterEnd);
    // Scatters the current cooldown by a percentage of itself: 8 with a scatter of -25 becomes 6,
    // and 0 stays 0.
    cdCur = cdCur + cdCur / 100.0f * static_cast<float>(scatter);
    // The upper bound is the maximum after the talent has shortened it. The inner `max` keeps that
    // bound from falling below 0, which `std::clamp` does not allow.
    cdCur = std::clamp(cdCur, 0.0f, std::max(cdMax, 0.0f));
}

void SkillBase::KeyWordInit()
{
    if (kwList.empty() || !heroBase)
        return;
    // Each keyword counts for one hero name, so a single call adds the bonus at most once.
    const bool trap = hasKeyword(kwList, "陷阱") && heroBase->HeroName == kTrapHero && heroBase->HasEvolution2;
    const bool charge = hasKeyword(kwList, "冲撞") && heroBase->HeroName == kChargeHero && heroBase->HasEvolution2;
    if (trap)
        AddDamagePer += kKeywordBonus;
    if (charge)
        AddDamagePer += kKeywordBonus;
}

std::string SkillBase::SColor(std::string_view text)
{
    return skillInfoColor(text);
}

void SkillBase::SkillLog(std::string_view text) const
{
    P2(SkillName + "-" + std::string(text));
}

void SkillBase::addSkinTo(HeroBase& unit, std::string_view skinName, bool loop)
{
    if (!unit.hasSkeleton())
        return;
    P2("AddSkin " + std::string(skinName));
    unit.skelSkinNames.insert(std::string(skinName));
    unit.skelSkinReSet();
    unit.look().clearTrack(bladeStromTrackIndex);
    unit.look().play(bladeStromTrackIndex, bladeStromAnimName, loop);
}

void SkillBase::removeSkinFrom(HeroBase& unit, std::string_view skinName)
{
    if (skinName.empty() || !unit.hasSkeleton())
        return;
    unit.skelSkinNames.erase(std::string(skinName));
    // Clears the whole track, whichever skin's animation is playing on it.
    unit.look().clearTrack(bladeStromTrackIndex);
    unit.skelSkinReSet();
}

void SkillBase::AddSkin(std::string_view skinName, bool is循环)
{
    if (heroBase)
        addSkinTo(*heroBase, skinName, is循环);
}

void SkillBase::AddSkin(std::string_view skinName, HeroBase& unit)
{
    addSkinTo(unit, skinName, true);
}

void SkillBase::RemoveSkin(std::string_view skinName)
{
    if (heroBase)
        removeSkinFrom(*heroBase, skinName);
}

void SkillBase::RemoveSkin(std::string_view skinName, HeroBase& unit)
{
    removeSkinFrom(unit, skinName);
}

Routine SkillBase::RemoveSkinAfterDelay(std::string actionName, float delay)
{
    // The name is taken as a string by value because the coroutine outlives the call; a view could
    // dangle by the time the wait ends.
    co_await wait(delay);
    RemoveSkin(actionName);
}

Routine SkillBase::RemoveSkinAfterDelay(std::string actionName, Ref<HeroBase> unit, float delay)
{
    co_await wait(delay);
    // The unit may have gone during the wait, so the reference is tested only now.
    if (unit)
        RemoveSkin(actionName, *unit);
}

} // namespace zorvak

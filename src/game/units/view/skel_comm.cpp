/*
 * Puts a skin on a skeleton-drawn unit and plays a short animation on a track of its own. Both
 * entry points go through wear(), whose false answer, for a null unit or one without a skeleton,
 * ends them before the unit's look is touched.
 */
#include "game/units/view/skel_comm.h"

#include "engine/scene/game_object.h"
#include "game/units/hero/hero_base.h"
#include "platform/log.h"

namespace zorvak::SkelComm {
namespace {

/// Adds the skin and answers whether the unit draws as a skeleton at all.
bool wear(std::string_view skinName, HeroBase* unit)
{
    if (!unit || !unit->hasSkeleton())
        return false;
    unit->skelSkinNames.insert(std::string(skinName));
    unit->skelSkinReSet();
    return true;
}

} // namespace

void AddHitSkin(std::string_view skinName, HeroBase* unit)
{
    logInfo("hit闪白");
    if (unit && unit->hasSkeleton())
        logInfo("AddSkin {}", skinName);
    if (!wear(skinName, unit))
        return;
    UnitLook& look = unit->look();
    look.clearTrack(kHitTrack);
    const bool playerSide = unit->hasObject() && unit->object().compareTag("P1");
    look.play(kHitTrack, playerSide ? "role/hit2" : "role/hit", false);
}

void Add中毒Skin(std::string_view skinName, HeroBase* unit)
{
    logInfo("hit中毒");
    if (!wear(skinName, unit))
        return;
    UnitLook& look = unit->look();
    look.clearTrack(kPoisonTrack);
    look.play(kPoisonTrack, "Buff/toxic", true);
    if (!unit->hasObject())
        return;
    const Ref<HeroBase> poisoned(*unit);
    // The poison animation loops, so this timer is what ends it. The Ref lets the delayed call
    // notice a unit that has gone meanwhile. The skin stays in the unit's set.
    unit->invoke(kPoisonSeconds, [poisoned] {
        if (!poisoned)
            return;
        logInfo("移除中毒");
        poisoned->look().clearTrack(kPoisonTrack);
    });
}

} // namespace zorvak::SkelComm

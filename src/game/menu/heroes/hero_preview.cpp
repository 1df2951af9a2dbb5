/*
 * Reads a hero's stats off a real unit: it is made from the hero's template, switched off, set to
 * the level, copied into a plain struct and destroyed, all in one call. The numbers therefore
 * outlive the unit.
 */
#include "game/menu/heroes/hero_preview.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/catalogue/hero_model.h"
#include "game/units/hero/hero_base.h"

namespace zorvak {

std::optional<HeroPreviewStats> previewHero(const HeroModel& hero, int level)
{
    if (hero.PrefabPath.empty())
        return std::nullopt;
    Ref<GameObject> made = world().instantiate(hero.PrefabPath);
    if (!made)
        return std::nullopt;
    // Inactive for its whole life, since destroy() leaves it in the world until the frame ends.
    made->setActive(false);
    std::optional<HeroPreviewStats> stats;
    // A template without a HeroBase leaves the stats empty but still reaches destroy(), so the
    // object does not stay behind.
    if (HeroBase* unit = made->get<HeroBase>()) {
        // Must precede the copy, which takes the fields as this level sets them.
        unit->InitHeroLv(level);
        stats = HeroPreviewStats{.HpMax = unit->HpMax,
                                 .LvHpAdd = unit->LvHpAdd,
                                 .damage = unit->damage,
                                 .LvDamageAdd = unit->LvDamageAdd,
                                 .attackCD = unit->attackCD,
                                 .LvAttackCDAdd = unit->LvAttackCDAdd,
                                 .moveSpeed = unit->moveSpeed,
                                 .SuckBlood_baseDamage = unit->SuckBlood_baseDamage,
                                 .srcPhyResist = unit->srcPhyResist,
                                 .srcMagResist = unit->srcMagResist,
                                 .magResist = unit->magResist,
                                 .skillCDreducePer = unit->skillCDreducePer};
    }
    made->destroy();
    return stats;
}

} // namespace zorvak

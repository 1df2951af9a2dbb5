/*
 * Reads a unit's display values by making a real copy of its template, levelling it if asked,
 * copying the fields out and destroying it, all within one call.
 */
#include "game/units/hero/unit_preview.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/units/hero/hero_base.h"

namespace zorvak {
namespace {

/// Far from every battlefield, so that the copy meets nothing in the frame it lives.
constexpr glm::vec3 kAside{0, -1000, 0};

} // namespace

std::optional<UnitPreview> previewUnit(const HeroModel& model, int level)
{
    // The fields are read straight after this, so they show what creation sets; work done in
    // Start, such as the talents in UnitClass, is not in them.
    Ref<GameObject> unit = world().instantiate(model.PrefabPath, kAside);
    if (!unit)
        return std::nullopt;
    std::optional<UnitPreview> preview;
    if (HeroBase* hero = unit->get<HeroBase>()) {
        if (level > 0)
            hero->InitHeroLv(level);
        preview = UnitPreview{.HeroNickName = hero->HeroNickName,
                              .HpMax = hero->HpMax,
                              .srcPhyResist = hero->srcPhyResist,
                              .srcMagResist = hero->srcMagResist,
                              .damage = hero->damage,
                              .attackCD = hero->attackCD,
                              .HeroTag = hero->HeroTag,
                              .HeroShortMemo = hero->HeroShortMemo,
                              .Memo = hero->Memo};
    }
    // Also reached when the copy holds no HeroBase, so no stray object is left behind. The preview
    // owns its strings and outlives the unit.
    unit->destroy();
    return preview;
}

} // namespace zorvak

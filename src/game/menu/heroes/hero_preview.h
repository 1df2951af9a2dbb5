#pragma once

// What a hero is at a level, as the menus show it: a unit made from the hero's own template, set to the level and
// read at once. The unit belongs to no team, never reaches its first frame and is gone at the end of the frame; each
// reading makes a new one, so levels never pile up on one unit.

#include <optional>

namespace zorvak {

struct HeroModel;

struct HeroPreviewStats {
    int HpMax = 0;
    int LvHpAdd = 0;
    int damage = 0;
    int LvDamageAdd = 0;
    float attackCD = 0;
    float LvAttackCDAdd = 0;
    float moveSpeed = 0;
    int SuckBlood_baseDamage = 0;
    float srcPhyResist = 0;
    float srcMagResist = 0;
    float magResist = 0;
    int skillCDreducePer = 0;
};

/// The hero's stats at `level`; nothing when its template is missing or carries no unit.
std::optional<HeroPreviewStats> previewHero(const HeroModel& hero, int level);

} // namespace zorvak

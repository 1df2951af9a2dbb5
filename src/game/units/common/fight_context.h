#pragma once

// What a fight needs to know of the game around it: the bonuses the player's gear and collection give, the display
// offset, the campaign's skill bonus, and the battlefield's colliders and walking grids. The game state fills these
// fields (at start-up, when gear changes, when a fight scene loads); the units only read them. Nothing here is saved.
// The mode and the deployment flag are the game state's own (`currentPlayType()`, `Constant::isFightStart`).

#include <glm/vec3.hpp>

namespace zorvak {

class Pathfinder;
class ShapeWorld;
class FightShow;
class MapTeamManager;

/// The side-wide bonuses of the player's worn gear.
struct GloGearBuff {
    int 团队物理抵抗 = 0;
    int 团队魔法抵抗 = 0;
    int 团队输出 = 0;
    int 团队生命 = 0;
};

/// The global bonus of the player's collection.
struct HeroGloAdd {
    float 全局物理抵抗 = 0;
    float 全局魔法抵抗 = 0;
    int 全局生命 = 0;
    int 全局攻击 = 0;
};

struct FightContext {
    HeroGloAdd heroGloAdd;
    GloGearBuff gloGearBuff;
    /// Where effects and bouncing shots aim on a unit: a little above its feet.
    glm::vec3 offset{0, 0.35f, 0};
    /// The campaign's bonus to skill damage on the opponents' side, percent; 0 or less is none.
    int 魔法伤害加成Per = 0;
    /// The colliders and walking grids of the loaded battlefield; owned by the fight scene, none outside a fight.
    /// Both must outlive the fight's units, whose path seekers and colliders refer to them.
    ShapeWorld* shapes = nullptr;
    Pathfinder* pathfinder = nullptr;
    /// What the fight shows: numbers, effects, shots. None: nothing is shown.
    FightShow* show = nullptr;
    /// The team registry of the running campaign fight, which a skill attached without one falls back to; none
    /// outside a campaign fight.
    MapTeamManager* campaignRegistry = nullptr;
};

FightContext& fightContext();

/// The fight's show, or one that shows nothing.
FightShow& fightShow();

} // namespace zorvak

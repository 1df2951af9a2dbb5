#pragma once

// Builds both sides of a campaign wave at its deployment: the player's squads of soldiers and heroes from the run's
// line-up, with the run rewards applied, and the wave's enemies, the late ones queued. Every unit is a copy of the
// template at its model's `PrefabPath`, registered in the wave's registry. Unit classes come from the roster; a
// template that is missing is a fault and spawns nothing.

#include "engine/scene/ref.h"
#include "game/core/catalogue/hero_model.h"
#include "game/core/records/stage_list.h"
#include "game/data/stage_monster_data.h"

#include <memory>
#include <vector>

namespace zorvak {

class GameObject;
class HeroBase;
class MapTeamManager;

inline constexpr float kHeroScale = 1.3f;
inline constexpr float kBossScale = 1.5f;
inline constexpr int kMaxSoldiers = 6;
/// A late enemy enters this far right of the player's centre, and this much nearer the middle line.
inline constexpr float kLateEnemyAhead = 9.0f;
inline constexpr float kLateEnemyInward = 5.0f;

/// The six places of a squad's soldiers about its leader point.
std::vector<glm::vec3> squadFormation(glm::vec3 leader);

/// The level a player's hero fights at before run bonuses: its record's level; a squad or a hero the player has no
/// record of (a fixed offer) fights at level 1 and nothing is saved.
int ownedLevel(const HeroModel& model);

/// The catalogue model of a monster: squads when the name contains "FM", heroes otherwise, then the units that only
/// the fixed stages field; a clone. Null for an unknown name.
std::shared_ptr<HeroModel> monsterModel(const MonsterInfo& info);

using ModelList = std::vector<std::shared_ptr<HeroModel>>;

struct PlayerSide {
    std::vector<Ref<GameObject>> heroes;
    std::vector<Ref<GameObject>> squads;
};

class SideSpawner {
public:
    SideSpawner(MapTeamManager& registry, GameObject* fightObjs) : registry_(registry), fightObjs_(fightObjs) {}

    /// The run's squads and heroes; a model with a zero position takes its default point and keeps it.
    PlayerSide LoadP1(ModelList& squads, ModelList& heroes, const stage* points);
    /// The wave's enemies standing from the start; those with a delay are answered, to be spawned later.
    std::vector<MonsterInfo> LoadP2(const StageMonsterData& wave, std::vector<Ref<GameObject>>& enemies);
    /// One enemy; a late one stands by the live player units' centre (the middle of the field when none lives).
    Ref<GameObject> AddMonsterToSence(const MonsterInfo& info, const HeroModel& model, bool delayed);

private:
    Ref<GameObject> spawnSquad(HeroModel& model, int number);
    Ref<GameObject> spawnHero(HeroModel& model, int number);
    HeroBase* unitOf(GameObject& object) const;
    glm::vec3 lateBase() const;

    MapTeamManager& registry_;
    GameObject* fightObjs_;
};

} // namespace zorvak

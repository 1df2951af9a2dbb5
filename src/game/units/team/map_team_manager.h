#pragma once

// The registry of one fight: which units stand on each side, whether the fight is open, which team talents each
// side has, and where the fight's map lies. It answers the target queries of units, skills and shots: who is an
// opponent, who is alive and may be hit, who is in range, who is weakest or nearest. A unit's life, hit points and
// invincibility are the unit's own; the registry reads them at each query. Sides are told by the tag of the unit's
// object at the moment of the call: "P1" the player's, "P2" the opponent's; any other tag is no side.
//
// The fight controller owns the registry; the registry owns neither units nor objects. Each fight, and each wave of
// a campaign stage, gets a new one. List answers are snapshots that the caller may walk while units join, move or
// die; the `forEach` walks allocate nothing, for the per-frame searches.

#include "game/core/catalogue/hero_talent.h"
#include "game/units/team/team_map.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvak {

enum class SortOrder { Ascending = 0, Descending = 1 };

/// The team talents of one side, at most one per name, in the order they were added.
using TalentMap = std::vector<std::pair<TalentName, HeroTalent>>;

class MapTeamManager {
public:
    bool isCanFight = false;
    TeamMap teamP1HeroMap;
    TeamMap teamP2HeroMap;
    glm::vec3 mapPoint{0, 0, 0};

    // --- Registration
    /// Registers the object on the side of its tag, leaving the other side.
    void SwitchTeam(GameObject& object);
    /// Moves the object to the named side, keeping the unit already registered for it; does not retag.
    void SwitchTeam(GameObject& object, std::string_view newTeamTag);
    void AddHeroTalent(std::string_view teamTag, const HeroTalent& talent);
    const TalentMap* GetTeamTalent(std::string_view teamTag) const;

    // --- Lookups
    HeroBase* GetHeroBase(const GameObject* object) const;
    const TeamMap* GetOpponentTeam(const GameObject& object) const;
    const TeamMap* GetMyTeam(const GameObject& object) const;
    HeroBase* GetP1HeroBase(std::string_view heroName) const;

    // --- Verdict
    bool isTeamP1AllDie() const;
    bool isTeamP2AllDie() const;

    // --- Target queries (snapshots)
    std::vector<GameObject*> getCanFireOppoList(const GameObject& object) const;
    std::vector<GameObject*> getLiveOppoList(const GameObject& object) const;
    std::vector<GameObject*> getOppoListByRang(std::string_view tag, const GameObject& object, float rang) const;
    std::vector<GameObject*> getOppoListByRang(const GameObject& object, float rang) const;
    std::vector<GameObject*> getOppoListOrderNear(const GameObject& object,
                                                  SortOrder sortOrder = SortOrder::Ascending) const;
    std::vector<GameObject*> getOppoListOrderHp(const GameObject& object,
                                                SortOrder sortOrder = SortOrder::Ascending) const;
    std::vector<GameObject*> getOppoListOrderHp(const GameObject& object, float rang,
                                                SortOrder sortOrder = SortOrder::Ascending) const;
    /// The object's own side, itself included; nothing at all for a missing object.
    std::optional<std::vector<GameObject*>> getLiveMyTeamtList(const GameObject* object) const;
    std::vector<GameObject*> getP1LiveList() const;
    std::vector<GameObject*> getP2LiveList() const;
    GameObject* GetLowestHPObj(const std::vector<GameObject*>* objects) const;
    glm::vec3 Get敌我中心点(const GameObject& object) const;

    // --- Walks without allocation
    /// Live, not invincible opponents of the object, in map order: `visit(GameObject&, HeroBase&)`.
    template <class Visit>
    void forEachCanFireOpponent(const GameObject& object, Visit&& visit) const;
    /// Live units of the object's own side.
    int countLiveMyTeam(const GameObject& object) const;

private:
    static const TeamMap* sideNamed(const MapTeamManager& self, std::string_view tag);
    static const TeamMap* oppositeOf(const MapTeamManager& self, std::string_view tag);
    TeamMap* sideNamed(std::string_view tag);
    TalentMap* talentsNamed(std::string_view tag);
    std::vector<GameObject*> sorted(std::vector<std::pair<GameObject*, float>> keyed, SortOrder order) const;

    TalentMap p1HeroTalentMap_;
    TalentMap p2HeroTalentMap_;
};

} // namespace zorvak

#include "game/units/team/map_team_manager_walks.h"

/*
 * Resolves a side's tag to one of two unit maps and answers target queries by walking that map
 * with a filter. Unordered lists are built by `collect`; ordered ones gather pairs of object and
 * key, which `sorted` turns into a list. `SwitchTeam` takes an object out of one map before it
 * enters the other, so a unit registered through it stands on one side at a time. An unknown tag
 * gives a null map, which the list queries answer with an empty list.
 */
#include "game/units/team/map_team_manager.h"

#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "platform/log.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace zorvak {
namespace {

constexpr std::string_view kP1 = "P1";
constexpr std::string_view kP2 = "P2";

// Drops z, so objects that differ only in depth count as being at the same place when ordered by
// distance.
glm::vec2 planeOf(const GameObject& object)
{
    const glm::vec3 position = object.transform().position();
    return {position.x, position.y};
}

} // namespace

const TeamMap* MapTeamManager::sideNamed(const MapTeamManager& self, std::string_view tag)
{
    if (tag == kP1)
        return &self.teamP1HeroMap;
    if (tag == kP2)
        return &self.teamP2HeroMap;
    return nullptr;
}

const TeamMap* MapTeamManager::oppositeOf(const MapTeamManager& self, std::string_view tag)
{
    if (tag == kP1)
        return &self.teamP2HeroMap;
    if (tag == kP2)
        return &self.teamP1HeroMap;
    return nullptr;
}

TeamMap* MapTeamManager::sideNamed(std::string_view tag)
{
    // Casting const away is valid here because this overload runs on a non-const registry, so the
    // map it returns is not const either.
    return const_cast<TeamMap*>(sideNamed(*this, tag));
}

TalentMap* MapTeamManager::talentsNamed(std::string_view tag)
{
    if (tag == kP1)
        return &p1HeroTalentMap_;
    if (tag == kP2)
        return &p2HeroTalentMap_;
    return nullptr;
}

void MapTeamManager::SwitchTeam(GameObject& object)
{
    // The side comes from the tag as it is now, so an object that changes sides must be retagged
    // before this call.
    TeamMap* side = sideNamed(object.tag());
    if (!side)
        return;
    TeamMap& other = side == &teamP1HeroMap ? teamP2HeroMap : teamP1HeroMap;
    other.remove(object);
    // An object already on its side keeps its existing entry, so a repeated call changes nothing.
    if (!side->contains(object))
        side->add(object, object.get<HeroBase>());
}

void MapTeamManager::SwitchTeam(GameObject& object, std::string_view newTeamTag)
{
    TeamMap* side = sideNamed(newTeamTag);
    if (!side)
        return;
    TeamMap& other = side == &teamP1HeroMap ? teamP2HeroMap : teamP1HeroMap;
    // Looked up before the removal below, because afterwards the map may no longer know the unit.
    // An object registered on neither side is asked for its own component instead.
    HeroBase* unit = GetHeroBase(&object);
    if (!unit)
        unit = object.get<HeroBase>();
    // The object's tag still names the old side after the move. Until the caller changes it,
    // `GetMyTeam` and `GetOpponentTeam` answer for this object as before.
    other.remove(object);
    if (!side->contains(object))
        side->add(object, unit);
}

void MapTeamManager::AddHeroTalent(std::string_view teamTag, const HeroTalent& talent)
{
    TalentMap* talents = talentsNamed(teamTag);
    if (!talents)
        return;
    const bool known = std::any_of(talents->begin(), talents->end(),
                                   [&](const auto& entry) { return entry.first == talent.talentName; });
    // The first talent of a name stays; a later one with the same name is dropped, even if its
    // values differ.
    if (!known)
        talents->emplace_back(talent.talentName, talent);
}

const TalentMap* MapTeamManager::GetTeamTalent(std::string_view teamTag) const
{
    if (teamTag == kP1)
        return &p1HeroTalentMap_;
    if (teamTag == kP2)
        return &p2HeroTalentMap_;
    return nullptr;
}

HeroBase* MapTeamManager::GetHeroBase(const GameObject* object) const
{
    if (!object)
        return nullptr;
    if (HeroBase* unit = teamP1HeroMap.find(*object))
        return unit;
    return teamP2HeroMap.find(*object);
}

const TeamMap* MapTeamManager::GetOpponentTeam(const GameObject& object) const
{
    return oppositeOf(*this, object.tag());
}

const TeamMap* MapTeamManager::GetMyTeam(const GameObject& object) const
{
    return sideNamed(*this, object.tag());
}

HeroBase* MapTeamManager::GetP1HeroBase(std::string_view heroName) const
{
    HeroBase* first = nullptr;
    // The walk goes on after a match, so the test of `first` is what keeps the earliest unit in
    // map order. Dead units match too, while units without a model are passed over.
    teamP1HeroMap.forEach([&](GameObject&, HeroBase& unit) {
        if (!first && unit.heroModel && unit.heroModel->HeroName == heroName)
            first = &unit;
    });
    return first;
}

namespace {

bool allDead(const TeamMap& side)
{
    // Starts as false, so a side with no units counts as all dead. A verdict asked for before a
    // side is registered would therefore report its defeat.
    bool anyLive = false;
    side.forEach([&](GameObject&, HeroBase& unit) { anyLive = anyLive || unit.isLive; });
    return !anyLive;
}

// Returns the objects whose unit passes `keep`, in map order. A null side gives an empty list, so
// callers can pass on the result of a tag lookup unchecked.
template <class Keep>
std::vector<GameObject*> collect(const TeamMap* side, Keep&& keep)
{
    std::vector<GameObject*> list;
    if (!side)
        return list;
    side->forEach([&](GameObject& object, HeroBase& unit) {
        if (keep(object, unit))
            list.push_back(&object);
    });
    return list;
}

} // namespace

bool MapTeamManager::isTeamP1AllDie() const
{
    return allDead(teamP1HeroMap);
}

bool MapTeamManager::isTeamP2AllDie() const
{
    return allDead(teamP2HeroMap);
}

std::vector<GameObject*> MapTeamManager::getCanFireOppoList(const GameObject& object) const
{
    // Leaves out invincible units, which `getLiveOppoList` still includes; use this one to choose
    // what to hit and the other to see who is still standing.
    return collect(GetOpponentTeam(object), [](GameObject&, HeroBase& unit) { return unit.isLive && !unit.is无敌; });
}

std::vector<GameObject*> MapTeamManager::getLiveOppoList(const GameObject& object) const
{
    return collect(GetOpponentTeam(object), [](GameObject&, HeroBase& unit) { return unit.isLive; });
}

std::vector<GameObject*> MapTeamManager::getOppoListByRang(std::string_view tag, const GameObject& object,
                                                           float rang) const
{
    // The side comes from the `tag` argument and not from the object's own tag; the object serves
    // only as the centre of the range test.
    const TeamMap* side = oppositeOf(*this, tag);
    logInfo("objList  {}   rang {}", side ? side->size() : 0, rang);
    return collect(side, [&](GameObject& candidate, HeroBase& unit) {
        return unit.isLive && !unit.is无敌 && Common::比较距离(&object, &candidate, rang);
    });
}

std::vector<GameObject*> MapTeamManager::getOppoListByRang(const GameObject& object, float rang) const
{
    return collect(GetOpponentTeam(object), [&](GameObject& candidate, HeroBase& unit) {
        // Logged before the filter, so dead, invincible and distant candidates appear in the log
        // too.
        logInfo("gameObject {}", candidate.name());
        return unit.isLive && !unit.is无敌 && Common::比较距离(&object, &candidate, rang);
    });
}

// Orders by key and drops the keys. Both directions use a stable sort with its own comparison, so
// equal keys keep map order either way: A 30, B 10, C 30 gives B, A, C ascending and A, C, B
// descending, whereas reversing the ascending list would put C before A.
std::vector<GameObject*> MapTeamManager::sorted(std::vector<std::pair<GameObject*, float>> keyed, SortOrder order) const
{
    if (order == SortOrder::Ascending)
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    else
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<GameObject*> list;
    list.reserve(keyed.size());
    for (const auto& [object, key] : keyed)
        list.push_back(object);
    return list;
}

std::vector<GameObject*> MapTeamManager::getOppoListOrderNear(const GameObject& object, SortOrder sortOrder) const
{
    std::vector<std::pair<GameObject*, float>> keyed;
    const glm::vec2 from = planeOf(object);
    forEachCanFireOpponent(object, [&](GameObject& candidate, HeroBase&) {
        keyed.emplace_back(&candidate, glm::distance(from, planeOf(candidate)));
    });
    return sorted(std::move(keyed), sortOrder);
}

std::vector<GameObject*> MapTeamManager::getOppoListOrderHp(const GameObject& object, SortOrder sortOrder) const
{
    std::vector<std::pair<GameObject*, float>> keyed;
    forEachCanFireOpponent(object, [&](GameObject& candidate, HeroBase& unit) {
        // Hit points become floats to share `sorted` with the distances; whole numbers up to
        // 16,777,216 convert exactly.
        keyed.emplace_back(&candidate, static_cast<float>(unit.Hp));
    });
    return sorted(std::move(keyed), sortOrder);
}

std::vector<GameObject*> MapTeamManager::getOppoListOrderHp(const GameObject& object, float rang,
                                                            SortOrder sortOrder) const
{
    std::vector<std::pair<GameObject*, float>> keyed;
    forEachCanFireOpponent(object, [&](GameObject& candidate, HeroBase& unit) {
        // Candidates out of range are dropped before the sort, so the first entry is the weakest
        // or strongest unit within reach.
        if (Common::比较距离(&object, &candidate, rang))
            keyed.emplace_back(&candidate, static_cast<float>(unit.Hp));
    });
    return sorted(std::move(keyed), sortOrder);
}

std::optional<std::vector<GameObject*>> MapTeamManager::getLiveMyTeamtList(const GameObject* object) const
{
    // A null object gives no list at all, while an object whose tag names no side gives an empty
    // one; callers can tell the two apart.
    if (!object)
        return std::nullopt;
    return collect(GetMyTeam(*object), [](GameObject&, HeroBase& unit) { return unit.isLive; });
}

int MapTeamManager::countLiveMyTeam(const GameObject& object) const
{
    int count = 0;
    if (const TeamMap* side = GetMyTeam(object))
        side->forEach([&](GameObject&, HeroBase& unit) { count += unit.isLive ? 1 : 0; });
    return count;
}

std::vector<GameObject*> MapTeamManager::getP1LiveList() const
{
    return collect(&teamP1HeroMap, [](GameObject&, HeroBase& unit) { return unit.isLive; });
}

std::vector<GameObject*> MapTeamManager::getP2LiveList() const
{
    return collect(&teamP2HeroMap, [](GameObject&, HeroBase& unit) { return unit.isLive; });
}

GameObject* MapTeamManager::GetLowestHPObj(const std::vector<GameObject*>* objects) const
{
    if (!objects)
        return nullptr;
    GameObject* lowest = nullptr;
    int lowestHp = 0;
    for (GameObject* object : *objects) {
        // The unit is found through the registry, so null entries and objects registered on
        // neither side are skipped.
        HeroBase* unit = GetHeroBase(object);
        if (!unit || !unit->isLive || unit->is无敌)
            continue;
        // `!lowest` accepts the first valid unit, since the starting value of 0 would otherwise
        // beat any positive hit points. The strict comparison lets the earlier entry win a tie: of
        // 40, 25 and 25 the second is returned.
        if (!lowest || unit->Hp < lowestHp) {
            lowest = object;
            lowestHp = unit->Hp;
        }
    }
    return lowest;
}

glm::vec3 MapTeamManager::Get敌我中心点(const GameObject& object) const
{
    const glm::vec3 own = object.transform().position();
    const std::vector<GameObject*> opponents = getLiveOppoList(object);
    // Returning here also avoids dividing by a count of zero below.
    if (opponents.empty()) {
        logWarning("敌方无存活单位，返回己方单位坐标");
        return own;
    }
    glm::vec3 sum{0, 0, 0};
    for (GameObject* opponent : opponents)
        sum += opponent->transform().position();
    const glm::vec3 centroid = sum / static_cast<float>(opponents.size());
    // Halfway between the object and the average position of its live opponents, so their number
    // does not pull the point towards them. From (0,0,0) with opponents at (4,0,0) and (8,2,0) the
    // average is (6,1,0) and the result (3,0.5,0).
    return (own + centroid) / 2.0f;
}

} // namespace zorvak

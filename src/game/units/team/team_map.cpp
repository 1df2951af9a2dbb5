/*
 * Keeps units in numbered places and finds a place by the object's life token. `index_` maps each
 * token to a place in `slots_`, and `freed_` stacks the places that `remove` emptied, so places
 * never shift and walks by number stay valid. `add` and `remove` must change all three together.
 */
#include "game/units/team/team_map.h"

#include "game/units/hero/hero_base.h"

namespace zorvak {

bool TeamMap::add(GameObject& object, HeroBase* unit)
{
    if (index_.contains(keyOf(object)))
        return false;
    // With A, B and C in places 0 to 2, removing B frees place 1 and the next object added takes
    // it.
    std::size_t slot = slots_.size();
    if (freed_.empty()) {
        slots_.emplace_back();
    } else {
        slot = freed_.back();
        freed_.pop_back();
    }
    slots_[slot] = {.object = Ref<GameObject>(object), .unit = Ref<HeroBase>(unit)};
    index_[keyOf(object)] = slot;
    return true;
}

bool TeamMap::remove(const GameObject& object)
{
    auto found = index_.find(keyOf(object));
    if (found == index_.end())
        return false;
    // The place is read through `found`, so it must be emptied and freed before the erase
    // invalidates the iterator.
    slots_[found->second] = {};
    freed_.push_back(found->second);
    index_.erase(found);
    return true;
}

HeroBase* TeamMap::find(const GameObject& object) const
{
    auto found = index_.find(keyOf(object));
    if (found == index_.end())
        return nullptr;
    return slots_[found->second].unit.get();
}

std::size_t TeamMap::size() const
{
    std::size_t count = 0;
    forEach([&](GameObject&, HeroBase&) { ++count; });
    return count;
}

std::vector<TeamMap::Entry> TeamMap::entries() const
{
    std::vector<Entry> list;
    for (const Entry& entry : slots_)
        if (entry.object && entry.unit)
            list.push_back(entry);
    return list;
}

} // namespace zorvak

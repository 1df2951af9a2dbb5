#pragma once

// One side of a fight: its units by scene object, in registration order. Removing an entry frees its place, and
// the next entry added takes the most recently freed place, else it goes last; every "first of equals" rule of the
// fight follows this order. An entry whose object has been destroyed reads as absent. Walking the map while units
// join or leave is safe: a walk sees each place as it is when the walk reaches it.

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace zorvak {

class HeroBase;

class TeamMap {
public:
    struct Entry {
        Ref<GameObject> object;
        Ref<HeroBase> unit;
    };

    /// Adds the object with its unit unless it is there already; answers whether it was added.
    bool add(GameObject& object, HeroBase* unit);
    /// Answers whether it was there.
    bool remove(const GameObject& object);
    bool contains(const GameObject& object) const { return find(object) != nullptr; }
    /// The unit registered for the object, or nullptr.
    HeroBase* find(const GameObject& object) const;

    /// Entries that still have their object; destroyed ones are skipped.
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    /// Calls `visit(GameObject&, HeroBase&)` for every present entry in order.
    template <class Visit>
    void forEach(Visit&& visit) const
    {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const Entry& entry = slots_[i];
            GameObject* object = entry.object.get();
            HeroBase* unit = entry.unit.get();
            if (object && unit)
                visit(*object, *unit);
        }
    }

    /// The present entries in order, as a new list.
    std::vector<Entry> entries() const;

private:
    static const void* keyOf(const GameObject& object) { return object.lifeToken().get(); }

    std::vector<Entry> slots_;
    std::vector<std::size_t> freed_;
    std::unordered_map<const void*, std::size_t> index_;
};

} // namespace zorvak

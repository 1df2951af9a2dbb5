/*
 * Keeps handles to struck units in order of first hit, without duplicates.
 */
#include "game/skills/common/hit_list.h"

#include <algorithm>

namespace zorvak {

bool HitList::contains(const GameObject& unit) const
{
    return std::ranges::any_of(hits_, [&](const Ref<GameObject>& hit) { return hit.get() == &unit; });
}

void HitList::add(GameObject& unit)
{
    if (!contains(unit))
        hits_.emplace_back(&unit);
}

std::vector<GameObject*> HitList::living() const
{
    std::vector<GameObject*> found;
    // Destroyed units are left out here but stay in the list, so size() still counts them.
    for (const Ref<GameObject>& hit : hits_)
        if (hit)
            found.push_back(hit.get());
    return found;
}

} // namespace zorvak

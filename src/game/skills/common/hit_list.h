#pragma once

// Who a moving skill object has already struck: each unit is hit at most once per flight. A unit that was skipped
// (invincible at the time) is not remembered and can still be hit later. Entries whose object has been destroyed
// read as empty and match nothing.

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

#include <vector>

namespace zorvak {

class HitList {
public:
    bool contains(const GameObject& unit) const;
    void add(GameObject& unit);
    int size() const { return static_cast<int>(hits_.size()); }
    /// The units hit so far that still exist, in the order they were hit.
    std::vector<GameObject*> living() const;

private:
    std::vector<Ref<GameObject>> hits_;
};

} // namespace zorvak

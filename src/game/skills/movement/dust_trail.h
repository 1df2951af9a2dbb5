#pragma once

// The dust that charges, dashes and kicks kick up: a puff every quarter second behind the runner, half
// transparent, taken from the fight's shared pool under one key and handed back a second later. The return belongs
// to the puff itself, so that it still happens when the run that placed it has ended; a puff destroyed meanwhile
// is simply not returned.

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

#include <string>
#include <vector>

namespace zorvak {

class DustTrail {
public:
    static constexpr float kInterval = 0.25f;
    static constexpr float kPuffSeconds = 1;
    static constexpr float kPuffAlpha = 0.5f;
    static constexpr const char* kPoolKey = "野蛮冲撞_烟雾";

    /// Places the puffs due this frame behind `runner`; answers how many it placed.
    int step(const std::string& puffTemplate, const GameObject& runner, float frameTime,
             std::vector<Ref<GameObject>>* placed = nullptr);

private:
    static Ref<GameObject> takePuff(const std::string& puffTemplate);

    float timer_ = 0;
};

} // namespace zorvak

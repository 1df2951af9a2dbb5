#pragma once

// The flight of the staff and the hammer: towards their unit's raised point, but turning only on the first step and
// then on every twelfth, with no range limit. They arrive within half a unit in space, bound included. A target
// whose object is gone ends the flight without a hit.

#include "game/skills/common/skill_object.h"

#include <memory>
#include <vector>

namespace zorvak {

struct BuffBase;

class TurningFlight : public SkillObject {
protected:
    /// Flies one step at the given speed; true when it has arrived at its target.
    bool fly(float speed);
    /// The target to fly at from now on; the heading is kept until the next turning step.
    void retarget(Ref<GameObject> target) { tareObj = std::move(target); }

    int updateIndex = 0;

private:
    glm::vec3 direction{0, 0, 0};
    float maxRange = 0.5f;
};

/// A fresh copy of each template buff, coming from the source.
void addTemplateBuffs(HeroBase& unit, const std::vector<std::shared_ptr<BuffBase>>& templates,
                      const Ref<GameObject>& source);

} // namespace zorvak

#pragma once

// A thing thrown at a point on a fixed line: the blade, the thrown card and the tornado. Its heading is fixed when it
// starts, from where it stands to the point, and its art is turned to face it; it flies until it is no longer
// strictly within its range of where it left (in the plane), or, having no line to fly, for as long as that range
// takes. It ends without its holder, whose side it hurts.

#include "game/skills/common/skill_object.h"

#include <glm/vec3.hpp>

namespace zorvak {

class LineShot : public SkillObject {
protected:
    explicit LineShot(float speed) : speed(speed) {}

    /// Remembers the launching skill, the holder, the point aimed at and where the flight is measured from.
    void aimAt(SkillBase& skill, Ref<GameObject> caster, glm::vec3 aim, glm::vec3 start);
    void onStart() override;
    /// One step along the line; false, with the shot ended, once it has flown its range or lost its holder.
    bool flyOn(float range);
    /// The first living, hittable opponent strictly within `radius` of the shot in the plane, or nullptr.
    HeroBase* firstMet(float radius) const;

    glm::vec3 tarePos{0, 0, 0};
    glm::vec3 start_position{0, 0, 0};
    glm::vec3 vector3{0, 0, 0};
    float speed;
    float timer = 0;
};

} // namespace zorvak

#pragma once

// The base of the things a skill launches (the SO_ objects): a behaviour on a copy of a template that flies, lies or
// ticks on its own, whatever becomes of the unit that cast it — dead, stunned, hidden or gone. It remembers the
// launching skill, the caster and the target as handles, and the caster's registry, and ends by destroying its own
// object exactly once. Damage is never its own: the caster is the attacker of every hit.

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"

#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvak {

class HeroBase;
class MapTeamManager;
class SkillBase;

class SkillObject : public Behaviour {
public:
    /// Called once by the skill right after the object is made, before it starts.
    void Setup(SkillBase& skill, Ref<GameObject> caster, Ref<GameObject> target);
    /// Destroys the object at the end of the frame; later calls do nothing.
    void End();
    bool ended() const { return ended_; }

protected:
    /// The caster's unit while its object exists; it may be dead.
    HeroBase* casterUnit() const;
    /// The target's unit while its object exists and the registry lists it.
    HeroBase* targetUnit() const;
    /// The caster's living, hittable opponents now, or none once the caster is gone.
    std::vector<GameObject*> opponents() const;
    glm::vec3 position() const;
    /// The registry still lists the object as a unit of the fight.
    bool isRegisteredUnit(const GameObject& unit) const;

    Ref<SkillBase> skillManage;
    Ref<GameObject> obj;
    Ref<GameObject> tareObj;
    MapTeamManager* teamManager = nullptr;

private:
    bool ended_ = false;
};

/// Sends a skill object on its way: a copy of the template at the point, with the piece's behaviour added and set up
/// with the given values before it starts. Nothing (nullptr) when the template is missing.
template <class Piece, class... SetupValues>
Piece* launch(std::string_view templatePath, glm::vec3 at, SetupValues&&... setup)
{
    Ref<GameObject> copy = world().instantiate(templatePath, at);
    if (!copy)
        return nullptr;
    auto& piece = copy->add<Piece>();
    piece.Setup(std::forward<SetupValues>(setup)...);
    return &piece;
}

} // namespace zorvak

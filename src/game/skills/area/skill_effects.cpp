/*
 * Helpers that place short-lived pictures on the field: one kind stays where it was made and
 * removes itself by a timer, the other is handed to the fight's show, which makes it follow a
 * unit.
 */
#include "game/skills/area/skill_effects.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"

#include <map>
#include <vector>

namespace zorvak {
namespace {

/// Removes its object after a time.
class TimedRemoval : public Behaviour {
public:
    explicit TimedRemoval(float seconds) : seconds_(seconds) {}
    std::string_view typeName() const override { return "TimedRemoval"; }

protected:
    void onStart() override
    {
        invoke(seconds_, [this] { object().destroy(); });
    }

private:
    float seconds_;
};

} // namespace

bool beingRemoved(const Behaviour& skill)
{
    // hasObject comes first so that object() is asked only of a behaviour that has one; a skill
    // without an object counts as not being removed.
    return skill.hasObject() && skill.object().isDestroyPending();
}

Ref<GameObject> spawnEffectFor(std::string_view templatePath, glm::vec3 at, float seconds)
{
    if (templatePath.empty())
        return nullptr;
    Ref<GameObject> effect = world().instantiate(templatePath, at);
    // A template that yields no copy gives an empty handle, and no timer is added.
    if (effect)
        effect->add<TimedRemoval>(seconds);
    return effect;
}

void showHitEffect(std::string_view templatePath, HeroBase& unit, float seconds, glm::vec3 offset)
{
    if (templatePath.empty() || !unit.obj)
        return;
    // The offset shifts the starting point: a unit at (4, 2) with offset (0.1, -0.95) gets its
    // picture at (4.1, 1.05).
    fightShow().follower(templatePath, *unit.obj, unit.position() + offset, 0, seconds);
}

} // namespace zorvak

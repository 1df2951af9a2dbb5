/*
 * Keeps a behaviour's own flags and hands activation, routines, delayed calls and destruction to
 * the world, passing itself as their owner.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <stdexcept>

namespace zorvak {

Behaviour::~Behaviour()
{
    endLife();
    world().unregister(*this);
}

GameObject& Behaviour::object() const
{
    if (!object_)
        throw std::logic_error(std::string(typeName()) + " has no object");
    return *object_;
}

Transform& Behaviour::transform() const
{
    return object().transform();
}

void Behaviour::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Without an object, or under a hidden one, only the flag changes and the world is not told.
    if (!object_ || !object_->activeInHierarchy())
        return;
    if (enabled)
        world().activate(*this);
    else
        world().deactivate(*this);
}

bool Behaviour::isActiveAndEnabled() const
{
    return object_ && enabled_ && created_ && !destroyPending_ && object_->activeInHierarchy();
}

void Behaviour::startRoutine(Routine routine)
{
    world().startRoutine(*this, std::move(routine));
}

void Behaviour::stopAllRoutines()
{
    world().stopRoutines(*this);
}

void Behaviour::invoke(float delay, std::function<void()> call)
{
    world().addDelayedCall(*this, delay, std::move(call));
}

void Behaviour::destroy()
{
    if (destroyPending_)
        return;
    // Setting the flag first makes further calls return early, so the world is told once. From
    // here on isActiveAndEnabled() answers false, though the behaviour still exists.
    destroyPending_ = true;
    world().markDestroyed(*this);
}

} // namespace zorvak

#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace zorvak {

/// The behaviour that hears an event of kind `Handler` pressed on `object`: the first shown, enabled one on the
/// object or, failing that, on its nearest parent that has one. Nullptr when there is none.
template <class Handler>
Behaviour* findHandler(GameObject* object)
{
    for (; object; object = object->parent())
        for (const auto& behaviour : object->behaviours())
            if (dynamic_cast<Handler*>(behaviour.get()) && behaviour->isAlive() && behaviour->isActiveAndEnabled())
                return behaviour.get();
    return nullptr;
}

} // namespace zorvak

/*
 * Checks the registry first, so an unknown name reaches neither prepare nor loadScene; for a known
 * one, prepare finishes before the load is requested.
 */
#include "game/menu/scene_gate.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace zorvak {

bool loadSceneIfBuilt(std::string_view name, const std::function<void(std::string_view)>& hint,
                      const std::function<void()>& prepare)
{
    if (!findSceneRecipe(name)) {
        if (hint)
            hint(kSceneNotReadyHint);
        return false;
    }
    if (prepare)
        prepare();
    world().loadScene(name);
    return true;
}

} // namespace zorvak

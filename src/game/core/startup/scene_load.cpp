/*
 * Starts loading nextScene and hands that load to the loading-bar routine.
 */
#include "game/core/startup/scene_load.h"

namespace zorvak {

void Scene_Load::onStart()
{
    asyncLoad_ = world().loadSceneAsync(nextScene);
    startRoutine(loadBehindBar(asyncLoad_, showProgress));
}

} // namespace zorvak

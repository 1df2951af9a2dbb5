#include "game/core/startup/scene_load.h"

namespace zorvak {

Routine loadBehindBar(std::shared_ptr<SceneLoad> load, std::function<void(const LoadingProgress&)> show)
{
    load->allowActivation = false;
    while (!load->isDone) {
        const LoadingProgress progress = loadingProgress(load->progress);
        if (show)
            show(progress);
        if (progress.complete)
            load->allowActivation = true;
        co_await nextFrame();
    }
}

void Scene_Load::onCreate()
{
    instance_ = Ref<Scene_Load>(this);
}

void Scene_Load::onStart()
{
    asyncLoad_ = world().loadSceneAsync(nextScene);
    startRoutine(loadBehindBar(asyncLoad_, showProgress));
}

void Scene_Load::onDestroy()
{
    if (instance_.get() == this)
        instance_.reset();
}

} // namespace zorvak

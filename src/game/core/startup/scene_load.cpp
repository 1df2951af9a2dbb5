#include "game/core/startup/scene_load.h"

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "platform/number_text.h"

#include <algorithm>

namespace zorvak {
namespace {
constexpr float kHeldProgress = 0.9f;
constexpr const char* kLoginScene = "0Login";
} // namespace

float loadingBarValue(float progress)
{
    return std::clamp(progress / kHeldProgress, 0.0f, 1.0f);
}

std::string loadingBarText(float barValue)
{
    return fixedText(barValue * 100.0f, 0) + "%";
}

void Scene_Load::onStart()
{
    startRoutine(loadLogin());
}

Routine Scene_Load::loadLogin()
{
    asyncLoad_ = world().loadSceneAsync(kLoginScene);
    asyncLoad_->allowActivation = false;
    while (!asyncLoad_->isDone) {
        const float value = loadingBarValue(asyncLoad_->progress);
        if (progressSlider)
            progressSlider->setValue(value);
        if (progressText)
            progressText->text = loadingBarText(value);
        if (value >= 1)
            asyncLoad_->allowActivation = true;
        co_await nextFrame();
    }
}

} // namespace zorvak

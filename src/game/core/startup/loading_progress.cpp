/*
 * Turns the engine's raw load progress into what a bar shows, and runs the per-frame loop that
 * holds the scene switch back until the bar is full.
 */
#include "game/core/startup/loading_progress.h"

#include "platform/number_text.h"

#include <algorithm>

namespace zorvak {

namespace {
constexpr float kHeldProgress = 0.9f;
constexpr float kPercent = 100;
} // namespace

LoadingProgress loadingProgress(float engineProgress)
{
    // Progress 0.45 gives 0.5 and "50%"; the clamp keeps anything above 0.9 at 1.
    const float value = std::clamp(engineProgress / kHeldProgress, 0.0f, 1.0f);
    return {.value = value, .text = fixedText(value * kPercent, 0) + "%", .complete = value >= 1};
}

Routine loadBehindBar(std::shared_ptr<SceneLoad> load, std::function<void(const LoadingProgress&)> show)
{
    load->allowActivation = false;
    while (!load->isDone) {
        const LoadingProgress progress = loadingProgress(load->progress);
        if (show)
            show(progress);
        // Comes after show, so the full bar is reported before the switch is allowed.
        if (progress.complete)
            load->allowActivation = true;
        co_await nextFrame();
    }
}

} // namespace zorvak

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
    const float value = std::clamp(engineProgress / kHeldProgress, 0.0f, 1.0f);
    return {.value = value, .text = fixedText(value * kPercent, 0) + "%", .complete = value >= 1};
}

} // namespace zorvak

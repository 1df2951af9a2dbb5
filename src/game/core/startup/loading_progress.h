#pragma once

// How a loading bar shows a scene load: the engine holds a load at 0.9 until it may switch, so 0.9 is full.

#include "engine/routine/routine.h"
#include "engine/scene/world.h"

#include <functional>
#include <memory>
#include <string>

namespace zorvak {

struct LoadingProgress {
    /// The bar, 0 to 1.
    float value = 0;
    /// The percentage with no decimals, such as "50%".
    std::string text;
    /// Whether the load may now switch scenes.
    bool complete = false;
};

LoadingProgress loadingProgress(float engineProgress);

/// Holds a scene load back, shows each frame's progress and lets it switch once complete.
Routine loadBehindBar(std::shared_ptr<SceneLoad> load, std::function<void(const LoadingProgress&)> show);

} // namespace zorvak

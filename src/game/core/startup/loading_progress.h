#pragma once

// How a loading bar shows a scene load: the engine holds a load at 0.9 until it may switch, so 0.9 is full.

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

} // namespace zorvak

#pragma once

// The breath of the game's pulsing widgets (the toast, a badge dot, a swelling button): a wave that rises from 0 at
// x = 0 to 1 at x = 1, falls back to 0 at x = 2, and repeats.

#include <algorithm>
#include <cmath>

namespace zorvak {

inline float triangleWave(float x)
{
    const float phase = std::clamp(x - 2 * std::floor(x / 2), 0.0f, 2.0f);
    return 1 - std::abs(phase - 1);
}

} // namespace zorvak

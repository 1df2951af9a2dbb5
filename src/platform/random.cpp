/*
 * Every draw advances one 64-bit state through bits(), so adding, dropping or reordering draws
 * changes all results that follow for the same seed.
 */
#include "platform/random.h"

namespace zorvak {

// SplitMix64.
std::uint64_t Random::bits()
{
    state_ += 0x9E3779B97F4A7C15;
    std::uint64_t mixed = state_;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int Random::range(int min, int max)
{
    if (max <= min)
        return min;
    // Widened to 64 bits before subtracting, since the span from -2000000000 to 2000000000
    // overflows an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(bits() % span));
}

float Random::range(float min, float max)
{
    return min + (max - min) * value();
}

float Random::value()
{
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return static_cast<float>(bits() & kSteps) / static_cast<float>(kSteps);
}

Random& rng()
{
    static Random source;
    return source;
}

} // namespace zorvak

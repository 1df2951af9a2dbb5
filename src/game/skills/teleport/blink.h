#pragma once

// The blink that the teleport skills share: the holder vanishes where it stands and appears elsewhere, with a
// departure effect at the old place and an arrival effect at the new one, each gone after 0.6 s.

#include <glm/vec3.hpp>

#include <string>

namespace zorvak {

class HeroBase;

struct BlinkEffects {
    std::string departure;
    std::string arrival;
};

/// Moves the holder to `to`, showing both effects.
void blinkTo(HeroBase& holder, glm::vec3 to, const BlinkEffects& effects);

/// Moves the holder through `through` to 1 unit beyond it on the same line; standing on it, the holder stays.
void blinkThrough(HeroBase& holder, glm::vec3 through, const BlinkEffects& effects);

} // namespace zorvak

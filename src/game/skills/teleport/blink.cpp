/*
 * Places the holder at a given point, or just past one, and spawns an effect on each side of the
 * move.
 */
#include "game/skills/teleport/blink.h"

#include "game/skills/common/skill_effects.h"
#include "game/units/hero/hero_base.h"

#include <glm/geometric.hpp>

namespace zorvak {
namespace {

constexpr float kBeyond = 1;
constexpr float kEffectSeconds = 0.6f;
/// Closer than this the line to the target has no direction.
constexpr float kNoDirection = 1e-5f;

} // namespace

void blinkTo(HeroBase& holder, glm::vec3 to, const BlinkEffects& effects)
{
    // The position is read anew for each effect, so this one must come before the move and the
    // other after it.
    spawnEffectFor(effects.departure, holder.position(), kEffectSeconds);
    holder.setPosition(to);
    spawnEffectFor(effects.arrival, holder.position(), kEffectSeconds);
}

void blinkThrough(HeroBase& holder, glm::vec3 through, const BlinkEffects& effects)
{
    const glm::vec3 from = holder.position();
    const float distance = glm::length(through - from);
    // Guards the division below; the blink then ends where it began, still with both effects.
    if (distance <= kNoDirection) {
        blinkTo(holder, from, effects);
        return;
    }
    // From (0, 0) through (3, 4) the distance is 5, so the holder lands 6 along the line, at (3.6,
    // 4.8).
    blinkTo(holder, from + (through - from) / distance * (distance + kBeyond), effects);
}

} // namespace zorvak

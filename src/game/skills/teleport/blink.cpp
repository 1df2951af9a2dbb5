#include "game/skills/teleport/blink.h"

#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"

#include <glm/geometric.hpp>

namespace zorvak {
namespace {

constexpr float kBeyond = 1;
/// Closer than this the line to the target has no direction.
constexpr float kNoDirection = 1e-5f;

} // namespace

void blinkTo(HeroBase& holder, glm::vec3 to, const BlinkEffects& effects)
{
    fightShow().effectAt(effects.departure, holder.position());
    holder.setPosition(to);
    fightShow().effectAt(effects.arrival, holder.position());
}

void blinkThrough(HeroBase& holder, glm::vec3 through, const BlinkEffects& effects)
{
    const glm::vec3 from = holder.position();
    const float distance = glm::length(through - from);
    if (distance <= kNoDirection) {
        blinkTo(holder, from, effects);
        return;
    }
    blinkTo(holder, from + (through - from) / distance * (distance + kBeyond), effects);
}

} // namespace zorvak

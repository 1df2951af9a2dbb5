/*
 * Moves a homing projectile one step per frame and gives struck units their own copies of template
 * buffs.
 */
#include "game/skills/projectile/turning_flight.h"

#include "game/skills/common/flight.h"
#include "game/units/buff/buff_base.h"
#include "game/units/hero/hero_base.h"

#include <glm/geometric.hpp>

namespace zorvak {
namespace {

constexpr int kTurnEvery = 12;
constexpr glm::vec3 kRaised{0, 0.4f, 0};

} // namespace

bool TurningFlight::fly(float speed)
{
    const glm::vec3 aim = tareObj->transform().position() + kRaised;
    ++updateIndex;
    // Steps 1, 13, 25 and so on turn. The first must, since direction starts at zero and the
    // projectile would stand still.
    if (updateIndex % kTurnEvery == 1) {
        transform().setRotation(headingDegrees(aim - position()));
        direction = headingTowards(position(), aim);
    }
    transform().translate(direction * HeroBase::frameTime() * speed);
    return glm::length(aim - position()) <= maxRange;
}

void addTemplateBuffs(HeroBase& unit, const std::vector<std::shared_ptr<BuffBase>>& templates,
                      const Ref<GameObject>& source)
{
    for (const auto& buff : templates) {
        // Cloning keeps the shared template free of a source and unaffected by the unit.
        auto copy = buff->Clone();
        copy->heroObj = source;
        unit.AddBuff(copy);
    }
}

} // namespace zorvak

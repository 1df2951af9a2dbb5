/*
 * Small steps shared by the movement skills, from making a driver's object to destroying it; they
 * keep no state of their own.
 */
#include "game/skills/movement/movement_drivers.h"

#include "engine/scene/world.h"
#include "game/units/hero/hero_base.h"

#include <algorithm>

namespace zorvak {

Ref<GameObject> spawnDriverObject(const std::string& nullObj)
{
    if (nullObj.empty())
        return Ref<GameObject>(world().createObject("driver"));
    return world().instantiate(nullObj, glm::vec3(0, 0, 0));
}

bool staysPut(const HeroBase& unit)
{
    return unit.isBuild || unit.heroType == HeroType::建筑;
}

void faceAlong(HeroBase& unit, glm::vec3 direction)
{
    // A direction with x of exactly 0, such as straight up, counts as left and flips the figure.
    unit.look().setFlipX(!(direction.x > 0));
}

bool struckAlready(const std::vector<Ref<GameObject>>& struck, const GameObject* object)
{
    return std::any_of(struck.begin(), struck.end(), [&](const Ref<GameObject>& r) { return r.get() == object; });
}

void destroyDriver(Behaviour& driver)
{
    if (!driver.object().isDestroyPending())
        driver.object().destroy();
}

} // namespace zorvak

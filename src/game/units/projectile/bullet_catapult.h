#pragma once

// The bouncing shot: it flies to its target, hits it, then jumps to another random enemy near the point of impact
// with half the damage, up to two times. Its after-attack skills do not run a second time (the hit's own do).

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

#include <glm/vec3.hpp>

namespace zorvak {

class GameObject;
class HeroBase;

class Bullet_Catapult : public MonoBase {
public:
    std::string_view typeName() const override { return "Bullet_Catapult"; }

    /// Takes shooter and target and turns towards it; called again at every bounce. Without a target (stealth can
    /// clear the shooter's during the shot delay) the shot vanishes without damage.
    void Setup(Ref<GameObject> shooter, HeroBase* shooterUnit, Ref<GameObject> target, int damage);

    Ref<GameObject> obj;
    Ref<GameObject> tareObj;
    int damage = 0;
    Ref<HeroBase> heroBase;
    int 弹射次数 = 2;
    int 弹跳衰减Per = 50;
    /// How far from the point of impact the next target may stand.
    float rang = 3.5f;
    int updateIndex = 0;
    float speed = 6;
    float maxRange = 0.2f;

protected:
    void onStart() override;
    void onFrame() override;

private:
    glm::vec3 aimPoint() const;
    void hit();
    bool bounce();
};

} // namespace zorvak

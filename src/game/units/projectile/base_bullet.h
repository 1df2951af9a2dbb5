#pragma once

// The ordinary basic-attack shot: it homes on its target, hits it once with the shooter's basic-attack damage and
// lets the shooter's after-attack skills act on the victim. A critical shot deals double damage and spins as it
// flies. The shot moves on game time, so it hangs in the air while the game is paused.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

#include <glm/vec3.hpp>

namespace zorvak {

class GameObject;
class HeroBase;

class BaseBullet : public MonoBase {
public:
    std::string_view typeName() const override { return "BaseBullet"; }

    /// Takes shooter, target and damage; the shooter's projectile speed sets the flight speed.
    void Setup(Ref<GameObject> shooter, Ref<GameObject> target, int damage, bool critical);

    Ref<GameObject> obj;
    Ref<GameObject> tareObj;
    Ref<HeroBase> heroBase;
    int damage = 0;
    bool is暴击 = false;
    float srcRotation = 0;
    /// Where on the target the shot aims: about its middle.
    glm::vec3 offset{0, 0.5f, 0};
    int updateIndex = 0;
    float speed = 6;
    /// The hit distance.
    float maxRange = 0.2f;

protected:
    void onStart() override;
    void onFrame() override;

private:
    void turnTowards(glm::vec3 point);
    void hit();
};

} // namespace zorvak

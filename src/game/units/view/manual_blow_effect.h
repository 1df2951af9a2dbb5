#pragma once

// The knock-up of the tornado: it throws one caught unit into the air, wobbles it at the top, drops it back, and
// then deals the skill's damage and, from level 2 on, stuns the unit and those standing close to it. The unit was
// made invincible, untargetable and idle when it was caught; the landing gives those back. Everything is moved by
// hand on game time: the throw stands still while the game is paused. The component sits on the tornado's effect
// object, which it destroys at the end.
//
// A unit that goes away mid-throw (a summoned bear replaced, the wave over) ends the throw at once with its effect;
// a caster that went away meanwhile counts as no attacker.

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/core/catalogue/skill_card.h"

#include <glm/vec3.hpp>

namespace zorvak {

class GameObject;
class HeroBase;
class MapTeamManager;

/// What the throw needs of the tornado skill that caught the unit.
struct BlowSkill {
    Ref<GameObject> caster;
    int 伤害量 = 0;
    DemageType skillDemageType = DemageType::魔法;
    float 晕眩时间 = 0;
    int skillLv = 1;
};

class ManualBlowEffect : public Behaviour {
public:
    float spinSpeed = 180;
    float jumpHeight = 1.4f;
    float scaleFactor = 1.2f;
    float holdTimeAtTop = 2;
    float xMovementRange = 0.2f;
    float blowDuration = 0.5f;
    float fallDuration = 1;
    /// Neighbours closer than this to the thrown unit share its stun.
    static constexpr float kStunSpread = 1.5f;
    static constexpr float kMaxWobble = 30;

    void StartBlowEffect(GameObject& target, const BlowSkill& skill);

    std::string_view typeName() const override { return "ManualBlowEffect"; }

protected:
    /// An effect cleared away mid-throw (between waves, say) sets its unit down where it rose from and frees it,
    /// without the blow.
    void onDestroy() override;

private:
    Routine MoveSequence();
    /// False once the thrown unit is gone; the effect then goes too.
    bool holds();
    void place(glm::vec3 position, glm::vec3 scale, float tiltDegrees, float turnDegrees);
    void land();

    Ref<GameObject> target_;
    Ref<HeroBase> heroBase_;
    MapTeamManager* teamManager_ = nullptr;
    BlowSkill skill_;
    glm::vec3 startPosition_{0, 0, 0};
    glm::vec3 startScale_{1, 1, 1};
    float startRotation_ = 0;
    bool thrown_ = false;
};

} // namespace zorvak

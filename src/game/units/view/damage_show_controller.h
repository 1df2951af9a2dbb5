#pragma once

// The floating number over a unit that was hit or healed: up to four digit pictures that jump two units above the
// unit, rise one more over a second of game time and vanish. Damage of every kind, true damage and heals look the
// same, and critical hits are not marked. It sits on the root of the number template, whose digit pictures stand
// side by side from the left, most significant first.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/core/catalogue/skill_card.h"

#include <glm/vec3.hpp>

#include <array>

namespace zorvak {

class GameObject;
class SpriteRenderer;

class DamageShowController : public Behaviour {
public:
    static constexpr float kJump = 2;
    static constexpr float kRise = 1;
    static constexpr float kRiseSeconds = 1;

    /// A picture for the kind of damage; kept fully transparent.
    Ref<SpriteRenderer> image_damageType;
    std::array<Ref<SpriteRenderer>, 4> image_num;

    void ShowText(const Ref<GameObject>& attacker, GameObject& defender, int damage, DemageType damageType);

    std::string_view typeName() const override { return "DamageShowController"; }

protected:
    void onCreate() override;
    void onFrame() override;

private:
    void SetDamageNumbers(int damage);
    void SetDamageTypeIcon();
    void stackOverEarlierNumbers();

    std::array<glm::vec3, 4> digitPlaces_{};
    std::array<glm::vec2, 4> digitSizes_{};
    glm::vec3 risingFrom_{0, 0, 0};
    float elapsed_ = 0;
    bool rising_ = false;
};

} // namespace zorvak

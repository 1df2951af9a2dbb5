#pragma once

// What the battlefield shows of a fight besides its units: a floating number for every hit and heal, the hit flash
// and poison look of skeleton figures, effects that follow a unit or stand at a point, and speech bubbles. Each is an
// object made from its template that looks after itself and goes when its time is up or its unit is gone; nothing
// here keeps a list of them. The fight scene hands one to the fight context for the length of a fight.

#include "game/units/common/fight_show.h"

namespace zorvak {

class BattlefieldShow : public FightShow {
public:
    static constexpr std::string_view kNumberTemplate = "Prefabs/Other/DamageShow";
    static constexpr std::string_view kChatTemplate = "Prefabs/UI/panel_chat";
    /// Where a bubble floats, from the speaker's feet.
    static constexpr glm::vec3 kChatOffset{1.7f, 1.3f, 0};
    static constexpr float kChatSeconds = 3;

    void showDamage(const Ref<GameObject>& skillItem, GameObject& target, int amount, DemageType type) override;
    void hitFlash(HeroBase& unit) override;
    void poisonSkin(HeroBase& unit) override;
    void follower(std::string_view templatePath, GameObject& target, glm::vec3 position, float degrees,
                  float seconds) override;
    void effectAt(std::string_view templatePath, glm::vec3 position) override;
    void chat(GameObject& speaker, std::string_view text, float delay) override;
    void shoot(HeroBase& shooter, Ref<GameObject> target, std::string_view templatePath, glm::vec3 from, int damage,
               bool critical) override;
};

/// The one battlefield show of the game, for fight scenes to hand to the fight context.
BattlefieldShow& battlefieldShow();

} // namespace zorvak

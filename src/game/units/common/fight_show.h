#pragma once

// The things a fight puts on screen besides its units: damage numbers, the hit flash, effect objects that follow a
// unit, speech bubbles and basic-attack shots. The rules say what to show and where; the battlefield view decides
// how. The base class shows nothing, which is what a headless fight and most tests want.

#include "engine/scene/ref.h"
#include "game/core/catalogue/skill_card.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace zorvak {

class GameObject;
class HeroBase;

class FightShow {
public:
    virtual ~FightShow() = default;

    /// A number over `target`: damage after resistances, or a heal. `skillItem` is what dealt it, if anything.
    virtual void showDamage(const Ref<GameObject>& /*skillItem*/, GameObject& /*target*/, int /*amount*/,
                            DemageType /*type*/)
    {
    }
    /// The short white flash of a unit that was hit.
    virtual void hitFlash(HeroBase& /*unit*/) {}
    /// The poison look of a unit whose poison has run its course.
    virtual void poisonSkin(HeroBase& /*unit*/) {}
    /// An effect made from a template at `position`, turned by `degrees`, following `target` for `seconds`.
    virtual void follower(std::string_view /*templatePath*/, GameObject& /*target*/, glm::vec3 /*position*/,
                          float /*degrees*/, float /*seconds*/)
    {
    }
    /// An effect made from a template at a point, left to run by itself (a rising heal sign).
    virtual void effectAt(std::string_view /*templatePath*/, glm::vec3 /*position*/) {}
    /// A speech bubble over a unit, shown after `delay` for a few seconds.
    virtual void chat(GameObject& /*speaker*/, std::string_view /*text*/, float /*delay*/) {}
    /// A basic-attack shot from `shooter` at `target`, made from the shooter's projectile template, at `from`.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the shot keeps its target; a show moves the handle in.
    virtual void shoot(HeroBase& /*shooter*/, Ref<GameObject> /*target*/, std::string_view /*templatePath*/,
                       glm::vec3 /*from*/, int /*damage*/, bool /*critical*/)
    {
    }
};

} // namespace zorvak

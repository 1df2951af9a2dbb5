#pragma once

// The pattern every unit class follows, written once: at creation it applies its recipe (identity, look, stats,
// growth, range, the bar); at start its passive skills and its side's talents; every frame, while the fight is
// open, cooldowns, buffs and, when free to act, the decision step: retreat, target, cast, walk, strike, shoot. A
// class holds only how it differs: its recipe, and overrides of the hooks below.

#include "engine/routine/routine.h"
#include "game/units/hero/unit_recipe.h"

namespace zorvak {

class UnitClass : public HeroBase {
public:
    explicit UnitClass(const UnitRecipe& recipe) : recipe_(recipe) {}

    std::string_view typeName() const override { return "UnitClass"; }

    const UnitRecipe& recipe() const { return recipe_; }

    void Start() override;

    /// The decision step.
    virtual void AI();
    /// What follows an attack that started; the recipe's shot step by default.
    virtual void AfterAttack();
    /// The basic-attack shot, after a wait: crit decided first, target and damage read when it leaves.
    Routine DelayedShoot(float delayTime);
    /// Asks for a shot by a name no class answers to: it has no effect. A few classes shoot at once instead.
    virtual void Shoot() {}

protected:
    void onCreate() override;
    void onFrame() override;
    /// Class-specific additions at the end of creation.
    virtual void OnCreated() {}

private:
    void applyLook();
    void applyOwnFields();

    const UnitRecipe recipe_;
};

} // namespace zorvak

#pragma once

// A unit class of the roster: the shared unit pattern driven by one row of values (see `RosterRow`). Most classes
// are nothing but a row; the few with a rule of their own derive from this and override a hook.

#include "game/units/hero/unit_class.h"
#include "game/units/roster/roster_row.h"

namespace zorvak {

class RosterUnit : public UnitClass {
public:
    explicit RosterUnit(const RosterRow& row) : UnitClass(row.unit), row_(row) {}

    std::string_view typeName() const override { return row_.className; }
    const RosterRow& row() const { return row_; }

    void Start() override;
    void InitLvTalent() override;
    void BeforDeal() override;
    void KillAfter() override;
    void AI() override;
    void AfterAttack() override;
    void Shoot() override;

    /// The evolution texts, then the flags from the player's record of this hero when it has one.
    void LoadEvolution();

    int cur复活次数 = 0;
    /// The most arrows of one split shot.
    int 分裂箭Count = 0;

protected:
    void onFrame() override;
    void OnCreated() override;
    /// Class-specific steps at the end of the start step.
    virtual void OnStarted() {}
    /// A homing shot at the target now, from the usual height or from the feet.
    void fireNow(bool fromFeet);

private:
    void applyAnimations();
    void applyExtras();
    void addOwnSkill();
    void act();
    void plainChase();
    void goStraight();
    void flashAtTarget();
    void followTarget();
    void splitShot();
    void revive();
    Routine Shot(float delayTime);

    const RosterRow row_;
};

} // namespace zorvak

#pragma once

// A mine lying armed on the ground. Once any hittable enemy of its layer comes within 2, its fuse burns: the mine
// reddens over a second and then (a thrown mine one second later still) blows up, hurting and throwing back every
// hittable enemy within 2 at that moment, whether or not the first one stayed. A mine without a tintable picture
// skips the reddening. It works on after its layer has fallen, and keeps what it needs from the skill that laid
// it, so that it also works on after that skill is gone. It blows up exactly once.

#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/core/catalogue/skill_card.h"

#include <string>

namespace zorvak {

class MapTeamManager;

/// What a blast does, copied from the laying skill.
struct MineCharge {
    MapTeamManager* teamManager = nullptr;
    Ref<GameObject> holder;
    std::string blastEffect;
    int damage = 0;
    float knockSpeed = 0;
    DemageType damageType = DemageType::物理;
};

class ArmedMine : public Behaviour {
public:
    static constexpr float kTriggerReach = 2;
    static constexpr float kBlastReach = 2;

    void Setup(MineCharge charge);
    void FireOn();
    void DestroyMe();
    bool fuseBurning() const { return fuseLit_; }

protected:
    /// The wait between the end of the reddening and the blast.
    explicit ArmedMine(float afterTint) : afterTint_(afterTint) {}
    void onFrame() override;
    const MineCharge& charge() const { return charge_; }

private:
    Routine ChangeColorAndFire();

    MineCharge charge_;
    float afterTint_;
    bool fuseLit_ = false;
    bool fired_ = false;
};

/// A mine buried by its layer: it blows up a second after it first sees an enemy.
class SO_DiLei : public ArmedMine {
public:
    SO_DiLei() : ArmedMine(0) {}
    std::string_view typeName() const override { return "SO_DiLei"; }
};

/// A mine that landed from a throw: it blows up two seconds after it first sees an enemy. It says on the console
/// when it arms and, every frame, when it has lost its registry or its layer.
class SO_ShouPaoDiLei : public ArmedMine {
public:
    SO_ShouPaoDiLei() : ArmedMine(1) {}
    std::string_view typeName() const override { return "SO_ShouPaoDiLei"; }
    void Setup(MineCharge charge);

protected:
    void onFrame() override;
};

} // namespace zorvak

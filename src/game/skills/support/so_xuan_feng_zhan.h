#pragma once

// The spinning blade storm of `Skill_XuanFengZhan` and of the blink-whirlwind fusion: it stays on its caster and cuts
// the enemies in reach every half second; in the super form it then flies off once, cutting each enemy in its path
// once. However it ends (its time, its caster's fall, a clean-up between waves) it takes the blade skin off its caster
// and gives back the stuns it kept away.

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/core/catalogue/skill_card.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace zorvak {

class HeroBase;
class MapTeamManager;
class SkillBase;

/// What a storm does, copied from the skill that raises it.
struct StormValues {
    float seconds = 5;
    int perSecond = 100;
    float radius = 3;
    DemageType type = DemageType::物理;
    std::string hitEffect;
    /// The skin laid on the caster for the spin; empty for none.
    std::string skin;
    /// Flies once at the weakest enemy near when the spin is over.
    bool flies = false;
    glm::vec3 spinOffset{0, 0.2f, 0};
};

class SO_XuanFengZhan : public Behaviour {
public:
    std::string_view typeName() const override { return "SO_XuanFengZhan"; }

    Ref<GameObject> obj;
    Ref<GameObject> tareObj;
    Ref<SkillBase> manage;
    float startTime = 0;
    float timeSinceLastCollisionCheck = 0;
    Ref<HeroBase> userHeroBase;
    MapTeamManager* teamManager = nullptr;
    std::string skillMode = "旋转";
    int 子弹持续时间 = 1;
    float 子弹timer = 0;
    std::vector<Ref<GameObject>> bindHeroList;
    glm::vec3 direction{0, 0, 0};

    void Setup(SkillBase& skill, const StormValues& values, Ref<GameObject> caster, Ref<GameObject> target);
    void End();
    void PerformCollisionCheck();

protected:
    void onFrame() override;
    void onDestroy() override;

private:
    void spin(HeroBase& caster);
    /// The spin's time is up: the storm ends, or in its super form flies at the weakest enemy near.
    void endSpin(HeroBase& caster);
    void fly();
    void release();
    StormValues values_;
    bool released_ = false;
    bool ended_ = false;
};

} // namespace zorvak

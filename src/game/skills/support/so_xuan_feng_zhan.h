#pragma once

// The spinning blade storm of `Skill_XuanFengZhan`: it stays on its caster and cuts the enemies in reach every half
// second; in the super form it then flies off once, cutting each enemy in its path once. However it ends (its time,
// its caster's fall, a clean-up between waves) it takes the blade skin off its caster and gives back the stuns it
// kept away.

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace zorvak {

class HeroBase;
class MapTeamManager;
class Skill_XuanFengZhan;

class SO_XuanFengZhan : public Behaviour {
public:
    std::string_view typeName() const override { return "SO_XuanFengZhan"; }

    Ref<GameObject> obj;
    Ref<GameObject> tareObj;
    Ref<Skill_XuanFengZhan> manage;
    float startTime = 0;
    float timeSinceLastCollisionCheck = 0;
    Ref<HeroBase> userHeroBase;
    MapTeamManager* teamManager = nullptr;
    std::string skillMode = "旋转";
    int 子弹持续时间 = 1;
    float 子弹timer = 0;
    std::vector<Ref<GameObject>> bindHeroList;
    glm::vec3 direction{0, 0, 0};

    void Setup(Skill_XuanFengZhan& skill, Ref<GameObject> caster, Ref<GameObject> target);
    void End();
    void PerformCollisionCheck();

protected:
    void onFrame() override;
    void onDestroy() override;

private:
    void spin(Skill_XuanFengZhan& skill, HeroBase& caster);
    void fly(Skill_XuanFengZhan& skill);
    void release();
    bool released_ = false;
    // The skill's values, kept so that the storm outlives a skill cleared with it.
    std::string skinName_;
    bool ended_ = false;
};

} // namespace zorvak

#pragma once

// One bat of the jump of "融合_传送蝙蝠": it chases its enemy and, on reaching it, bites for the skill's damage and
// silences it. A bat whose enemy is gone vanishes.

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/core/catalogue/skill_card.h"

#include <glm/vec3.hpp>

namespace zorvak {

class Skill_RH_ChuanS_BianF;

class SORH_BianFuQun : public Behaviour {
public:
    std::string_view typeName() const override { return "SORH_BianFuQun"; }

    Ref<GameObject> obj;
    Ref<GameObject> tare;
    glm::vec3 start_position{0, 0, 0};
    Ref<Skill_RH_ChuanS_BianF> skillManage;
    float speed = 4;
    float maxRange = 0.5f;

    void Setup(Skill_RH_ChuanS_BianF& manage, Ref<GameObject> holder, Ref<GameObject> target);

protected:
    void onStart() override;
    void onFrame() override;

private:
    void face();
    // The skill's values, kept so that a bat in flight outlives a skill cleared with it.
    int damage_ = 0;
    float silence_ = 0;
    DemageType type_ = DemageType::物理;
};

} // namespace zorvak

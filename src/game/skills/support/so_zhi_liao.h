#pragma once

// A floating heal sign: it rises from the healed unit and fades out, then removes itself. The unit's own
// bandaging sends them up too, with no skill behind them.

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

namespace zorvak {

class SkillBase;
class MapTeamManager;

class SO_ZhiLiao : public Behaviour {
public:
    std::string_view typeName() const override { return "SO_ZhiLiao"; }

    Ref<GameObject> obj;
    Ref<GameObject> tareObj;
    glm::vec3 start_position{0, 0, 0};
    glm::vec3 tare_position{0, 0, 0};
    Ref<SkillBase> skillManage;
    float alpha = 1;
    float timer = 0;
    MapTeamManager* teamManager = nullptr;

    /// `skillManage` may be null (a bandage's sign).
    void Setup(SkillBase* skill, Ref<GameObject> caster, Ref<GameObject> target);
    void End();

protected:
    void onFrame() override;
};

} // namespace zorvak

#pragma once

// The look button of deployment: it glides the camera over to the enemy line-up and back. It keeps its state
// across the waves of a stage.

#include "engine/scene/behaviour.h"

#include <functional>
#include <string>
#include <string_view>

namespace zorvak {

class CampaignScreens;

class FightBuildMan : public Behaviour {
public:
    static constexpr std::string_view kLookAtEnemy = "看敌人";
    static constexpr std::string_view kLookBack = "返回";
    static constexpr float kLookSize = 10;
    static constexpr float kEnemyX = 5;
    static constexpr float kOwnX = -5;
    static constexpr float kGlideSeconds = 1.5f;

    std::string_view typeName() const override { return "FightBuildMan"; }

    /// What the button does next.
    std::string ShowEnemyType{kLookAtEnemy};
    CampaignScreens* screens = nullptr;
    /// The button's caption.
    std::function<void(std::string_view)> text_showEnemyBuild;

    void Btn_ShowEnemyBuild();
};

} // namespace zorvak

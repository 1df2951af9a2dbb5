#pragma once

// The look button of deployment: it glides the camera over to the enemy line-up and back. It keeps its state
// across the waves of a stage.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <functional>
#include <string>
#include <string_view>

namespace zorvak {

class CampaignScreens;
class Image;

class FightBuildMan : public Behaviour {
public:
    static constexpr std::string_view kLookAtEnemy = "看敌人";
    static constexpr std::string_view kLookBack = "返回";
    static constexpr float kLookSize = 10;
    static constexpr float kEnemyX = 5;
    static constexpr float kOwnX = -5;
    static constexpr float kGlideSeconds = 1.5f;
    /// The button's icon: an open eye to look over, a closed one to look back.
    static constexpr std::string_view kLookIcon = "0UI/Fight/ic_01_look";
    static constexpr std::string_view kNoLookIcon = "0UI/Fight/ic_02_nolook";

    std::string_view typeName() const override { return "FightBuildMan"; }

    /// What the button does next.
    std::string ShowEnemyType{kLookAtEnemy};
    CampaignScreens* screens = nullptr;
    /// The button's caption.
    std::function<void(std::string_view)> text_showEnemyBuild;
    Ref<Image> image_showEnemy_icon;

    void Btn_ShowEnemyBuild();
};

} // namespace zorvak

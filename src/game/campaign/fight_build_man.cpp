/*
 * Btn_ShowEnemyBuild reads ShowEnemyType once, glides the camera to that side, then flips the
 * state, icon and caption together, so that the next press leads back.
 */
#include "game/campaign/fight_build_man.h"

#include "engine/ui/widget_setters.h"
#include "game/campaign/campaign_screens.h"

namespace zorvak {

void FightBuildMan::Btn_ShowEnemyBuild()
{
    const bool toEnemy = ShowEnemyType == kLookAtEnemy;
    if (screens)
        screens->glideCamera(kLookSize, toEnemy ? kEnemyX : kOwnX, kGlideSeconds);
    ShowEnemyType = toEnemy ? kLookBack : kLookAtEnemy;
    setPicture(image_showEnemy_icon, std::string(toEnemy ? kNoLookIcon : kLookIcon));
    if (text_showEnemyBuild)
        text_showEnemyBuild(toEnemy ? "我方阵容" : "敌方阵容");
}

} // namespace zorvak

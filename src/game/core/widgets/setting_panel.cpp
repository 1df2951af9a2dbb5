/*
 * Opens, closes and refreshes the settings panel. Both OpenPanel and onStart end in showVideoPart,
 * which decides by the app type whether the video part is on show.
 */
#include "game/core/widgets/setting_panel.h"

#include "game/core/music/settings_music_panel.h"
#include "game/core/state/constant.h"
#include "game/core/widgets/video_manage.h"

#include <string>

namespace zorvak {

void SettingPanel::onStart()
{
    P(std::string(appTypeName(Constant::appType())));
    showVideoPart();
}

void SettingPanel::OpenPanel()
{
    if (panel_setting)
        panel_setting->setActive(true);
    // The reload comes at each opening, so changes made while the panel was closed show up in its
    // controls.
    ReLoad();
}

void SettingPanel::ClosePanel()
{
    if (panel_setting)
        panel_setting->setActive(false);
}

void SettingPanel::ReLoad()
{
    if (settingsMusicPanel)
        settingsMusicPanel->ReLoad();
    showVideoPart();
}

void SettingPanel::showVideoPart()
{
    if (!panel_video)
        return;
    // Hiding first means that an early return leaves the part hidden, however the scene had it.
    panel_video->setActive(false);
    if (Constant::appType() != AppType::PC)
        return;
    panel_video->setActive(true);
    if (videoManage)
        videoManage->ReLoad();
}

} // namespace zorvak

#pragma once

// The settings panel that opens over a screen: the music part always, the video part on the PC build only. Buttons
// open and close it; opening puts its controls back to the current state.

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

namespace zorvak {

class SettingsMusicPanel;
class VideoManage;

class SettingPanel final : public MonoBase {
public:
    // Set by the scene.
    Ref<GameObject> panel_setting;
    Ref<GameObject> panel_video;
    Ref<SettingsMusicPanel> settingsMusicPanel;
    Ref<VideoManage> videoManage;

    void OpenPanel();
    void ClosePanel();
    void ReLoad();

    std::string_view typeName() const override { return "SettingPanel"; }

protected:
    void onStart() override;

private:
    /// Hides the video part, then shows and reloads it on the PC build.
    void showVideoPart();
};

} // namespace zorvak

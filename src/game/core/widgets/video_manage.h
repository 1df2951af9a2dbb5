#pragma once

// The video part of the settings panel, on the PC build only: a full-screen switch and four window sizes. A size
// picked from the list always applies in a window; the switch alone turns full screen on, at the display's largest
// size.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/core/widgets/game_screen.h"

#include <array>
#include <string_view>

namespace zorvak {

class Dropdown;
class Toggle;

class VideoManage final : public MonoBase {
public:
    struct Resolution {
        std::string_view text;
        ScreenSize size;
    };
    /// The list's options, in order; the first is written with an asterisk.
    static constexpr std::array<Resolution, 4> kResolutions{{
        {.text = "960*540", .size = {960, 540}},
        {.text = "1280×720", .size = {1280, 720}},
        {.text = "1600×900", .size = {1600, 900}},
        {.text = "1920×1080", .size = {1920, 1080}},
    }};

    // Set by the scene.
    Ref<Dropdown> resolutionDropdown;
    Ref<Toggle> fullScreenToggle;
    /// The last size applied.
    int currentResolutionWidth = 0;
    int currentResolutionHeight = 0;

    /// Sets the switch to whether the screen is full now.
    void ReLoad();
    void OnFullScreenToggleValueChanged(bool isOn);
    void OnResolutionChanged(int index);

    std::string_view typeName() const override { return "VideoManage"; }

protected:
    void onStart() override;
};

} // namespace zorvak

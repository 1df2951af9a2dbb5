#pragma once

// The music part of the settings panel: a volume slider (0 to 100) and the list of the three music styles. The
// slider stands at 100 each time its scene starts; while the scene lives it comes back to where the player left it.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

namespace zorvak {

class Dropdown;
class Slider;

class SettingsMusicPanel final : public MonoBase {
public:
    static constexpr float kFullVolume = 100;

    // Set by the scene; the list's options are the styles' names.
    Ref<Slider> volumeSlider;
    Ref<Dropdown> dropdown;
    /// Where the slider returns to when the panel reopens.
    float savedVolumeValue = kFullVolume;

    /// Puts the slider back to `savedVolumeValue`.
    void ReLoad();
    void OnVolumeChanged(float value);
    void OnDropdownValueChanged(int index);

    std::string_view typeName() const override { return "SettingsMusicPanel"; }

protected:
    void onStart() override;
};

} // namespace zorvak

/*
 * Passes the player's choices in the settings to the music manager: slider values become volumes
 * and list entries become style keys. The widgets and the manager may each be missing, and the
 * slider value is remembered even without a manager.
 */
#include "game/core/music/settings_music_panel.h"

#include "engine/audio/music_style.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "game/core/music/music_manager.h"
#include "platform/number_text.h"

#include <string>

namespace zorvak {

void SettingsMusicPanel::onStart()
{
    if (volumeSlider)
        volumeSlider->onValueChanged.add([this](float value) { OnVolumeChanged(value); });
    if (dropdown)
        dropdown->onValueChanged.add([this](int index) { OnDropdownValueChanged(index); });
    savedVolumeValue = kFullVolume;
    ReLoad();
}

void SettingsMusicPanel::ReLoad()
{
    if (volumeSlider)
        volumeSlider->setValue(savedVolumeValue);
}

void SettingsMusicPanel::OnVolumeChanged(float value)
{
    P("volumeSlider:" + plainText(volumeSlider ? volumeSlider->value() : value));
    savedVolumeValue = value;
    // The slider's 0 to 100 becomes the manager's 0 to 1, so 50 gives 0.5.
    if (MusicManager* music = MusicManager::instance())
        music->SetVolume(value / kFullVolume);
}

void SettingsMusicPanel::OnDropdownValueChanged(int index)
{
    const auto& options = dropdown ? dropdown->options() : std::vector<std::string>{};
    // An index outside the options gives an empty text instead of reading past the list.
    const std::string text = index >= 0 && index < static_cast<int>(options.size()) ? options[index] : std::string();
    const audio::MusicStyle* style = audio::musicStyleByLabel(text);
    writeConsoleLine("Selected option: " + text);
    // A label without a style passes an empty key; the manager then keeps its list but still
    // starts a random clip from it.
    if (MusicManager* music = MusicManager::instance())
        music->SetMusicStyle(style ? style->key : std::string_view());
}

} // namespace zorvak

#pragma once

#include <span>
#include <string_view>

namespace zorvak::audio {

/// A kind of background music the player can choose in the settings: the key the game uses for it and the name the
/// style list shows.
struct MusicStyle {
    std::string_view key;
    std::string_view label;
};

inline constexpr MusicStyle kMusicStyles[] = {
    {.key = "Country", .label = "乡村布鲁斯"},
    {.key = "Energetic", .label = "迷幻电子"},
    {.key = "RockElectronic", .label = "摇滚电子"},
};

/// The style that every run starts with.
inline constexpr std::string_view kStartingMusicStyle = "Country";

/// The style shown as `label`; nothing when no style has that name.
const MusicStyle* musicStyleByLabel(std::string_view label);

} // namespace zorvak::audio

#pragma once

#include <string>

namespace zorvak::audio {

struct Tune;

/// One piece of background music as the player knows it: its name, its style and how long it plays. Its sound is
/// made from `tune` when it is first played through a device.
struct MusicClip {
    std::string name;
    std::string style;
    float seconds = 0;
    const Tune* tune = nullptr;
};

} // namespace zorvak::audio

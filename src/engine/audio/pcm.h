#pragma once

#include <cstdint>
#include <vector>

namespace zorvak::audio {

/// Sound as 16-bit samples, interleaved by channel.
struct Pcm {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    float seconds() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate); }
};

} // namespace zorvak::audio

#pragma once

#include <memory>

namespace zorvak::audio {

/// The machine's sound output, opened for the mixer. Without one (no sound card, a test run) the game is silent but
/// keeps its music's time, so nothing else behaves differently.
class AudioDevice {
public:
    /// Opens the output; nothing when the machine has none or it cannot be opened.
    static std::unique_ptr<AudioDevice> open();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    AudioDevice() = default;
};

} // namespace zorvak::audio

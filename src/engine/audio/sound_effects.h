#pragma once

#include "engine/audio/audio_device.h"

#include <array>
#include <memory>

namespace zorvak::audio {

enum class SoundEffect { Click, Hit };

/// The game's short sounds, made by the synthesiser when the effects are created. Silent without a device.
class SoundEffects {
public:
    /// The device must outlive the effects.
    explicit SoundEffects(AudioDevice* device);
    ~SoundEffects();
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    void play(SoundEffect effect) const;

    /// 0 to 1, for all effects.
    void setVolume(float volume);

private:
    struct Sounds;
    std::unique_ptr<Sounds> sounds_;
};

} // namespace zorvak::audio

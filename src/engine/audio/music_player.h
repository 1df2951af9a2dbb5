#pragma once

#include "engine/audio/audio_device.h"
#include "engine/audio/music_clip.h"
#include "engine/audio/music_library.h"

#include <memory>
#include <string>

namespace zorvak::audio {

/// Plays one music clip at a time, from its start to its end, without looping. The owner steps it with the real
/// frame time; whether a device is there or not, a clip counts as playing for its length, so the code that moves on
/// to the next clip works the same in a silent run.
class MusicPlayer {
public:
    /// With no device the player is silent. The device and the library must outlive the player.
    MusicPlayer(AudioDevice* device, const MusicLibrary& library);
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    /// Starts `clip` from its beginning, ending what played.
    void play(const MusicClip& clip);
    void stop();

    bool isPlaying() const;

    /// 0 (silent) to 1 (full); values outside are brought in.
    void setVolume(float volume);
    float volume() const { return volume_; }

    void step(float realDelta);

    /// Seconds since the clip started; the empty name when nothing has played.
    float position() const { return position_; }
    const std::string& clipName() const { return clip_.name; }

private:
    struct Sound;

    AudioDevice* device_;
    const MusicLibrary& library_;
    std::unique_ptr<Sound> sound_;
    MusicClip clip_;
    float position_ = 0;
    float volume_ = 1;
    bool playing_ = false;
};

} // namespace zorvak::audio

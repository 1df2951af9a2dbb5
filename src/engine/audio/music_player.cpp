/*
 * Plays one clip at a time through SDL_mixer's single music stream, with `sound_` owning the
 * loaded music. `step` adds up the time given to it in `position_`, with or without a sound.
 * `isPlaying` asks the mixer when a sound is loaded and otherwise compares the counted time with
 * the clip's length, so a clip that failed to load still ends on time.
 */
#include "engine/audio/music_player.h"

#include "platform/log.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace zorvak::audio {

struct MusicPlayer::Sound {
    Mix_Music* music = nullptr;

    ~Sound()
    {
        if (music)
            Mix_FreeMusic(music);
    }
};

MusicPlayer::MusicPlayer(AudioDevice* device, const MusicLibrary& library) : device_(device), library_(library) {}

MusicPlayer::~MusicPlayer()
{
    stop();
}

void MusicPlayer::play(const MusicClip& clip)
{
    // Must come first: `stop` clears `playing_` and would undo the state set below.
    stop();
    clip_ = clip;
    position_ = 0;
    playing_ = true;
    if (!device_)
        return;
    const std::filesystem::path file = library_.file(clip);
    Mix_Music* music = file.empty() ? nullptr : Mix_LoadMUS(file.string().c_str());
    if (!music) {
        logError("cannot play the music {}: {}", clip.name, Mix_GetError());
        return;
    }
    sound_ = std::make_unique<Sound>();
    sound_->music = music;
    Mix_VolumeMusic(static_cast<int>(volume_ * MIX_MAX_VOLUME));
    if (Mix_PlayMusic(music, 0) != 0)
        logError("cannot play the music {}: {}", clip.name, Mix_GetError());
}

void MusicPlayer::stop()
{
    playing_ = false;
    if (sound_) {
        Mix_HaltMusic();
        sound_.reset();
    }
}

bool MusicPlayer::isPlaying() const
{
    if (!playing_)
        return false;
    if (sound_)
        return Mix_PlayingMusic() != 0;
    return position_ < clip_.seconds;
}

void MusicPlayer::setVolume(float volume)
{
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_)
        Mix_VolumeMusic(static_cast<int>(volume_ * MIX_MAX_VOLUME));
}

void MusicPlayer::step(float realDelta)
{
    if (playing_)
        position_ += std::max(realDelta, 0.0f);
}

} // namespace zorvak::audio

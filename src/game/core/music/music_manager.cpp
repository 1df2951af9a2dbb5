/*
 * Keeps one music player going across scenes. Choosing a style starts a random clip of it, and a
 * routine started with each clip moves on to the next when playback ends. All starts go through
 * play(), which raises the play count and so retires older watches. The player advances only
 * through the step made each frame.
 */
#include "game/core/music/music_manager.h"

#include "engine/audio/music_style.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/music/music_output.h"
#include "platform/number_text.h"
#include "platform/random.h"

namespace zorvak {

void MusicManager::onCreate()
{
    if (instance_) {
        // A second manager leaves before a player is made, which is why the frame step checks for
        // null.
        object().destroy();
        return;
    }
    instance_ = Ref<MusicManager>(this);
    world().keepAcrossScenes(object());
    audioSource_ = std::make_unique<audio::MusicPlayer>(musicDevice(), musicLibrary());
    SetMusicStyle(audio::kStartingMusicStyle);
}

void MusicManager::onFrame()
{
    if (audioSource_)
        audioSource_->step(world().time().realDeltaTime);
}

void MusicManager::onDestroy()
{
    // A copy that removes itself must not clear the reference to the manager that stays.
    if (instance_.get() == this)
        instance_.reset();
}

const std::vector<audio::MusicClip>* MusicManager::clipsOf(std::string_view style) const
{
    if (style == "Country")
        return &countryClips;
    if (style == "Energetic")
        return &energeticClips;
    if (style == "RockElectronic")
        return &rockElectronicClips;
    // An unknown style falls back to the list in use, which is null until a first known style is
    // set.
    return currentStyleClips_;
}

void MusicManager::SetMusicStyle(std::string_view style)
{
    currentStyle_ = std::string(style);
    currentClipIndex_ = 0;
    currentStyleClips_ = clipsOf(style);
    // The style name and index have already changed here. With an empty list the current clip runs
    // to its end and nothing follows it.
    if (!currentStyleClips_ || currentStyleClips_->empty())
        return;
    play(rng().range(0, static_cast<int>(currentStyleClips_->size())));
}

void MusicManager::NextClip()
{
    if (!currentStyleClips_ || currentStyleClips_->empty())
        return;
    // With three clips, index 2 leads to (2 + 1) % 3 = 0, the first again.
    play((currentClipIndex_ + 1) % static_cast<int>(currentStyleClips_->size()));
}

void MusicManager::play(int index)
{
    // The list must be set and the index within it; both callers check for a missing or empty list
    // first.
    currentClipIndex_ = index;
    P("play " + (*currentStyleClips_)[index].name);
    audioSource_->play((*currentStyleClips_)[index]);
    startRoutine(watchPlayback(++playCount_));
}

void MusicManager::SetVolume(float volume)
{
    audioSource_->setVolume(volume);
    // Logs the volume read back from the player, not the argument.
    P("SetVolume" + plainText(audioSource_->volume()));
}

Routine MusicManager::watchPlayback(int play)
{
    // The first look comes a frame later, so that a clip with no length cannot chain clips without end; a watch
    // whose clip was replaced gives way to the newer one.
    do
        co_await nextFrame();
    while (play == playCount_ && audioSource_->isPlaying());
    if (play == playCount_)
        NextClip();
}

} // namespace zorvak

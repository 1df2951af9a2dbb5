#pragma once

// The background music of the whole process: one player on an object that survives scene loads plays the clips of
// the chosen style one after another, a random one first. The first scene places it; a copy in a later scene removes
// itself without touching what plays. Every run starts with "Country" at full volume; nothing is saved.

#include "engine/audio/music_clip.h"
#include "engine/audio/music_player.h"
#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class MusicManager final : public MonoBase {
public:
    static MusicManager* instance() { return instance_.get(); }

    // The clip lists of the three styles, set by the scene.
    std::vector<audio::MusicClip> energeticClips;
    std::vector<audio::MusicClip> countryClips;
    std::vector<audio::MusicClip> rockElectronicClips;

    /// Remembers the style and starts a random clip of it; a style it does not know keeps the list chosen before,
    /// and an empty list leaves the music as it is.
    void SetMusicStyle(std::string_view style);
    /// The clip after the current one, wrapping to the first.
    void NextClip();
    /// 0 (silent) to 1 (full).
    void SetVolume(float volume);

    const std::string& currentStyle() const { return currentStyle_; }
    int currentClipIndex() const { return currentClipIndex_; }
    /// The player, made when the manager is; null on a copy that removed itself.
    const audio::MusicPlayer* audioSource() const { return audioSource_.get(); }

    std::string_view typeName() const override { return "MusicManager"; }

protected:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    const std::vector<audio::MusicClip>* clipsOf(std::string_view style) const;
    void play(int index);
    Routine watchPlayback(int play);

    static inline Ref<MusicManager> instance_;
    std::unique_ptr<audio::MusicPlayer> audioSource_;
    std::string currentStyle_;
    int currentClipIndex_ = 0;
    /// Counts the clips started, so that only the watch of the latest acts.
    int playCount_ = 0;
    const std::vector<audio::MusicClip>* currentStyleClips_ = nullptr;
};

} // namespace zorvak

#pragma once

#include "engine/audio/music_clip.h"
#include "engine/audio/tune.h"

#include <atomic>
#include <filesystem>
#include <string_view>
#include <vector>

namespace zorvak::audio {

/// The clip lists of the music styles, and the recordings behind them. A tune is recorded into the cache folder the
/// first time it is asked for and read from there afterwards; a recording of other note data, or one cut short, is
/// made again.
class MusicLibrary {
public:
    /// `tunes` must outlive the library; the game's own by default.
    explicit MusicLibrary(std::filesystem::path cacheFolder);
    MusicLibrary(std::filesystem::path cacheFolder, const std::vector<Tune>& tunes);

    /// The clips of a style, in the order they were written; none for a style that has no tunes.
    std::vector<MusicClip> clips(std::string_view style) const;

    /// The recording of a clip, made now if the cache lacks it; the empty path when it cannot be written.
    std::filesystem::path file(const MusicClip& clip) const;

    /// Records every tune that the cache lacks. It takes a few tenths of a second a tune, so the game may run it on
    /// a thread of its own at start-up while the player plays; `file` is safe beside it.
    void prepareAll() const;

    /// How many recordings this library has made, for checking that the cache is used.
    int recorded() const { return recorded_; }

private:
    std::filesystem::path cacheFile(const Tune& tune) const;

    std::filesystem::path cacheFolder_;
    const std::vector<Tune>& tunes_;
    mutable std::atomic<int> recorded_ = 0;
};

} // namespace zorvak::audio

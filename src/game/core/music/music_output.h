#pragma once

// Where the background music goes: the machine's sound output and the library of recorded tunes, which the app opens
// at start-up. Without them (tests, the script driver) the music keeps its time in silence.

#include "engine/audio/audio_device.h"
#include "engine/audio/music_library.h"

namespace zorvak {

struct MusicOutput {
    /// None for a silent run.
    audio::AudioDevice* device = nullptr;
    /// None for a silent run; a silent library then lists the clips.
    const audio::MusicLibrary* library = nullptr;
};

/// Both must outlive every music manager; pass {} to go silent.
void installMusicOutput(MusicOutput output);
audio::AudioDevice* musicDevice();
/// The installed library, or one that only lists the clips and records nothing.
const audio::MusicLibrary& musicLibrary();

} // namespace zorvak

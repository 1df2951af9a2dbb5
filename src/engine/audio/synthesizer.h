#pragma once

#include "engine/audio/instrument.h"
#include "engine/audio/pcm.h"
#include "engine/audio/tune.h"

#include <string_view>

namespace zorvak::audio {

inline constexpr int kSampleRate = 44100;

/// Seconds of sound after a tune's last beat, for the last notes and echoes to die away.
inline constexpr float kTuneTail = 1.5f;

/// The length of a tune's recording: its longest part plus the tail.
float tuneSeconds(const Tune& tune);

/// Plays a tune's note data into stereo sound, levelled to a steady loudness with its peaks kept below full scale.
/// A mistake in the note data throws `std::invalid_argument`.
Pcm renderTune(const Tune& tune, int sampleRate = kSampleRate);

/// Plays a short sound (a click, a hit) with no tail beyond its notes' release, its loudest sample at `peakLevel`
/// of full scale.
Pcm renderSound(const Tune& tune, float peakLevel, int sampleRate = kSampleRate);

} // namespace zorvak::audio

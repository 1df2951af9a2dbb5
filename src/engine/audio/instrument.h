#pragma once

namespace zorvak::audio {

enum class Wave { Square, Triangle, Saw, Sine, Noise };

/// How one note of the synthesiser sounds: its wave, its loudness over time, its filters and its wobble. Drums are
/// instruments too: a kick is a sine that falls in pitch, a snare noise with a tone under it, a hat filtered noise.
struct Instrument {
    Wave wave = Wave::Square;
    float duty = 0.5f; ///< share of a square's cycle spent high
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f; ///< level held after the decay, as a share of the peak
    float release = 0.08f;
    float volume = 0.5f;
    float gate = 0.9f;         ///< share of the written length that the note is held
    float lowPass = 0;         ///< cut-off in Hz; 0 for none
    float highPass = 0;        ///< cut-off in Hz; 0 for none
    float detune = 0;          ///< cents of a second, slightly sharp oscillator; 0 for none
    float vibratoDepth = 0;    ///< semitones
    float vibratoRate = 5;     ///< Hz
    float vibratoDelay = 0.2f; ///< seconds into the note before the vibrato starts
    float pitchDrop = 0;       ///< semitones above the note at its start, falling away
    float pitchDropTime = 0.03f;
    float toneMix = 0; ///< for noise: share of a triangle tone under it
    float toneHz = 180;
};

} // namespace zorvak::audio

#pragma once

#include "engine/audio/instrument.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvak::audio {

/// A repeat of a part's sound after a delay, each repeat quieter, alternating between the ears.
struct Echo {
    float beats = 0;
    float feedback = 0;
    float mix = 0;
};

/// One line of a tune, played by one instrument. Either `notes`, in the note text of `parseNotes`, or `beat`, a drum
/// row in the text of `parseBeat`, each hit sounding at `drumPitch`.
struct Part {
    const Instrument* instrument = nullptr;
    std::string notes;
    std::string beat;
    float step = 0.25f; ///< beats per character of a drum row
    int transpose = 0;  ///< semitones
    int drumPitch = 48;
    float volume = 1;
    float pan = 0; ///< -1 left to 1 right
    Echo echo;
};

/// A piece of music written as note data: the parts, their tempo and feel.
struct Tune {
    std::string_view name;
    std::string_view style; ///< the key of its music style
    float tempo = 120;      ///< beats per minute
    float swing = 0;        ///< 0 straight to 1 triplet: how late the off-beat eighths fall
    std::vector<Part> parts;
};

} // namespace zorvak::audio

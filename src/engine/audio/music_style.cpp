/*
 * Finds a style by its exact label; the result points into the static table.
 */
#include "engine/audio/music_style.h"

namespace zorvak::audio {

const MusicStyle* musicStyleByLabel(std::string_view label)
{
    for (const MusicStyle& style : kMusicStyles)
        if (style.label == label)
            return &style;
    return nullptr;
}

} // namespace zorvak::audio

/*
 * Copies the country, energetic and rock lists, in that order, into one list built once, on the
 * first call.
 */
#include "engine/audio/tunes/tunes.h"

namespace zorvak::audio {

const std::vector<Tune>& allTunes()
{
    static const std::vector<Tune> tunes = [] {
        std::vector<Tune> all;
        for (const auto* list : {&countryTunes(), &energeticTunes(), &rockTunes()})
            all.insert(all.end(), list->begin(), list->end());
        return all;
    }();
    return tunes;
}

} // namespace zorvak::audio

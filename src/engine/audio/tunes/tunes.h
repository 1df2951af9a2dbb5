#pragma once

#include "engine/audio/tune.h"

#include <vector>

namespace zorvak::audio {

/// The game's own music, written as note data, in the order the styles list them.
const std::vector<Tune>& countryTunes();
const std::vector<Tune>& energeticTunes();
const std::vector<Tune>& rockTunes();

/// All of them.
const std::vector<Tune>& allTunes();

} // namespace zorvak::audio

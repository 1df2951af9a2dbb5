#pragma once

// Random picks from texts, lists and maps, drawn from the game's one seedable source.

#include "platform/random.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvak {

class RandomHelper {
public:
    /// One of the non-empty parts of `input` split at "|", each equally likely; "" when there is none.
    static std::string GetRandomSplitString(std::string_view input);

    /// One element, each equally likely. The list must not be empty (the draw throws otherwise).
    template <class List>
    static decltype(auto) GetRandom(List& list)
    {
        return rng().pick(list);
    }

    /// One key of a map, in its own order, each equally likely; nothing for an empty map.
    template <class Map>
    static std::optional<typename Map::key_type> GetRandomDictKey(const Map& map)
    {
        if (map.empty())
            return std::nullopt;
        auto place = map.begin();
        std::advance(place, rng().range(0, static_cast<int>(map.size())));
        return place->first;
    }
};

} // namespace zorvak

/*
 * Cuts a text into views of its non-empty parts and copies just the one drawn, so "a||b|" offers
 * "a" and "b".
 */
#include "game/core/log/random_helper.h"

#include <vector>

namespace zorvak {

std::string RandomHelper::GetRandomSplitString(std::string_view input)
{
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (begin <= input.size()) {
        std::size_t end = input.find('|', begin);
        if (end == std::string_view::npos)
            end = input.size();
        if (end > begin)
            parts.push_back(input.substr(begin, end - begin));
        // After the last part this is one past the size, which ends the loop.
        begin = end + 1;
    }
    if (parts.empty())
        return {};
    return std::string(rng().pick(parts));
}

} // namespace zorvak

/*
 * Decides which half of a versus map a point belongs on and which team a side-named tag means,
 * using stateless functions over the header's side strings.
 */
#include "game/versus/fight/versus_sides.h"

#include <cmath>

namespace zorvak::versus_side {

std::string_view opposite(std::string_view side)
{
    return side == kLeft ? kRight : kLeft;
}

bool isRight(std::string_view side)
{
    return side == kRight;
}

float onSide(float x, std::string_view side)
{
    const float size = std::fabs(x);
    return isRight(side) ? size : -size;
}

std::string teamOf(std::string_view sideTagged, std::string_view playerSide)
{
    std::string swapped(sideTagged);
    if (!isRight(playerSide))
        return swapped;
    // Only a digit right after a 'P' changes, so "P12" becomes "P22"; testing at + 1 against the
    // size also covers empty text.
    for (std::size_t at = 0; at + 1 < swapped.size(); ++at) {
        if (swapped[at] != 'P')
            continue;
        if (swapped[at + 1] == '1')
            swapped[at + 1] = '2';
        else if (swapped[at + 1] == '2')
            swapped[at + 1] = '1';
    }
    return swapped;
}

} // namespace zorvak::versus_side

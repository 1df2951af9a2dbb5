/*
 * Turns an alignment's index, counted row by row in threes, into fractions: index 5 gives x 1, y
 * 0.5.
 */
#include "engine/ui/alignment.h"

namespace zorvak {

glm::vec2 alignmentFraction(Alignment alignment)
{
    constexpr int kColumns = 3;
    const int index = static_cast<int>(alignment);
    const int column = index % kColumns;
    const int row = index / kColumns;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

} // namespace zorvak

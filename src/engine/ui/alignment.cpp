#include "engine/ui/alignment.h"

namespace zorvak {

glm::vec2 alignmentFraction(Alignment alignment)
{
    constexpr int kColumns = 3;
    const int index = static_cast<int>(alignment);
    const float column = static_cast<float>(index % kColumns);
    const float row = static_cast<float>(index / kColumns);
    return {column / 2, 1 - row / 2};
}

} // namespace zorvak

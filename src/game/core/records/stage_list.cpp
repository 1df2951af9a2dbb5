/*
 * Wraps unit indexes onto a placement list and supplies the default squad points.
 */
#include "game/core/records/stage_list.h"

#include <stdexcept>

namespace zorvak {

const stageHeroPoint& pointAt(const PointList& points, int index)
{
    if (points.empty())
        throw std::out_of_range("no placement points");
    const auto count = static_cast<int>(points.size());
    // The second modulo lifts negatives: with five points, -1 becomes 4.
    return points[static_cast<std::size_t>(((index % count) + count) % count)];
}

PointList stage::initP1footmanPoint()
{
    return {{-2, 0}, {-2, 4}, {-2, -4}, {-4.5f, 1.5f}, {-4.5f, -1.5f}};
}

} // namespace zorvak

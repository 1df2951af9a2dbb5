#include "game/campaign/deploy_points.h"

namespace zorvak {

glm::vec3 deployPoint(const PointList& points, int index)
{
    if (points.empty())
        return glm::vec3{0.0f};
    const int count = static_cast<int>(points.size());
    const stageHeroPoint& point = points[static_cast<std::size_t>(index % count)];
    // Each full lap round the points shifts the next ones back by one step.
    const int lap = index / count;
    return {point.x - kLapShift * static_cast<float>(lap), point.y, 0.0f};
}

} // namespace zorvak

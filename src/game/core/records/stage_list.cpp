#include "game/core/records/stage_list.h"

namespace zorvak {

PointList stage::initP1footmanPoint()
{
    return {{-2, 0}, {-2, 4}, {-2, -4}, {-4.5f, 1.5f}, {-4.5f, -1.5f}};
}

} // namespace zorvak

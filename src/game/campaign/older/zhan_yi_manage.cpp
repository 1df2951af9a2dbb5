#include "game/campaign/older/zhan_yi_manage.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace zorvak {

void ZhanYiManage::onCreate()
{
    // Only a root object can be kept; one under a parent goes with its parent.
    if (object().parent() == nullptr)
        world().keepAcrossScenes(object());
}

} // namespace zorvak

/*
 * Compares game time with one shared timestamp, which a refused click leaves alone, so impatient
 * clicking does not lengthen the wait.
 */
#include "game/core/ui/button_click_util.h"

#include "engine/scene/world.h"

namespace zorvak {

bool ButtonClickUtil::CanClick(float coolDown)
{
    const double now = world().time().gameTime;
    if (now - lastClickTime_ < static_cast<double>(coolDown))
        return false;
    lastClickTime_ = now;
    return true;
}

} // namespace zorvak

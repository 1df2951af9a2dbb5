#include "game/core/state/run_hooks.h"

namespace zorvak {

RunHooks& runHooks()
{
    static RunHooks hooks;
    return hooks;
}

RunHookRegistration::RunHookRegistration(std::function<void()> onGameInit, std::function<void()> onNewFight)
{
    if (onGameInit)
        runHooks().onGameInit.push_back(std::move(onGameInit));
    if (onNewFight)
        runHooks().onNewFight.push_back(std::move(onNewFight));
}

} // namespace zorvak

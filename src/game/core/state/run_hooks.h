#pragma once

// What the higher folders do when the game tables are made ready and when a run starts: their own run records and
// tables reset there, beside the game state's own steps. Each registers once, with a static registration.

#include <functional>
#include <vector>

namespace zorvak {

struct RunHooks {
    /// Run by `GameMan::Init`, after the core's own tables.
    std::vector<std::function<void()>> onGameInit;
    /// Run by `GameMan::InitNewFight` where the campaign's run record and rewards are made anew.
    std::vector<std::function<void()>> onNewFight;
};

RunHooks& runHooks();

struct RunHookRegistration {
    RunHookRegistration(std::function<void()> onGameInit, std::function<void()> onNewFight);
};

} // namespace zorvak

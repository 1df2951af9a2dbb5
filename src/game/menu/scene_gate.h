#pragma once

// The menus lead into screens that are still being made. A button bound to one of those says so in a short hint
// instead of loading a scene that is not there; once the scene exists, the same button simply loads it.

#include <functional>
#include <string_view>

namespace zorvak {

inline constexpr std::string_view kSceneNotReadyHint = "该玩法即将开放，敬请期待";

/// Loads the scene when the game has it, after `prepare` has set up what the scene reads, and answers true;
/// otherwise hands `kSceneNotReadyHint` to `hint` (when set) and changes nothing.
bool loadSceneIfBuilt(std::string_view name, const std::function<void(std::string_view)>& hint,
                      const std::function<void()>& prepare = {});

} // namespace zorvak

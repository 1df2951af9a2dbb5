#pragma once

// The older menus' ways out go through this gate: a button whose scene the build does not register (a program made
// of part of the game, such as the tests') says so in a short hint instead of failing on a scene that is not there,
// and changes nothing. In the game every destination exists, so the button simply loads it.

#include <functional>
#include <string_view>

namespace zorvak {

inline constexpr std::string_view kSceneNotReadyHint = "该玩法即将开放，敬请期待";

/// Loads the scene when the game has it, after `prepare` has set up what the scene reads, and answers true;
/// otherwise hands `kSceneNotReadyHint` to `hint` (when set) and changes nothing.
bool loadSceneIfBuilt(std::string_view name, const std::function<void(std::string_view)>& hint,
                      const std::function<void()>& prepare = {});

} // namespace zorvak

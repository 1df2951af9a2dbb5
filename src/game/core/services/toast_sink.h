#pragma once

// Where services put a short message for the player: the toast of the current scene when one is bound, else the
// console. The toast widget binds itself when it is made; it dies with its scene.

#include "game/core/services/bound_callback.h"

#include <string_view>

namespace zorvak {

/// Binds the toast that shows messages from now on.
void bindToast(Behaviour& owner, std::function<void(std::string_view)> show);

/// Shows the text in the bound toast; answers false, after writing it to the console, when none is alive.
bool showToast(std::string_view text);

} // namespace zorvak

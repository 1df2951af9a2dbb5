#pragma once

// The steps that the autoplay commands share: taps and drags written as a script would write them, whether an object
// is shown or can be pressed, and waiting for a scene.

#include "app/drive/script.h"

#include <string_view>

namespace zorvak {

class GameObject;
class ScriptDriver;

/// A tap on an object by its path.
ScriptCommand tapPath(std::string_view path);
/// A tap on a text as the player reads it.
ScriptCommand tapText(std::string_view text);
/// A drag from one object to another, both by path.
ScriptCommand dragPath(std::string_view from, std::string_view to);

/// The object at the path while it is shown, or null.
GameObject* shownObject(std::string_view path);
/// Whether the object at the path is shown and, if it is a control, takes presses.
bool pressable(std::string_view path);

/// Steps until the scene of that name is on show; the step fails after `seconds` of game time.
void waitForScene(ScriptDriver& driver, std::string_view name, float seconds);

} // namespace zorvak

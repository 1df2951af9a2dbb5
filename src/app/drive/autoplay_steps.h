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

/// The way of a versus autoplay into its mode: from the hub (past its notice) to the older menu, then by the mode's
/// button to the mode's entry scene. The step fails with `elsewhere` when the game shows none of the three.
void enterVersusMode(ScriptDriver& driver, std::string_view modeButton, std::string_view entryScene,
                     std::string_view elsewhere);

} // namespace zorvak

#pragma once

// The parts of the older menu scene "1Menu", each built in a file of its own: the user panel with its pages, the
// lottery's host, arena and bet panel, and the dice panel. The scene file places them and binds them to its
// controller.

#include "content/builder/scene_builder.h"
#include "content/builder/widget.h"

#include <functional>
#include <string>
#include <string_view>

namespace zorvak {

class GameObject;
class Scenes_StartMenu;

/// An empty object that holds part of a panel, so that the part shows and hides as one.
Widget menuGroup(std::string name, glm::vec2 size);
/// Writes into the label of an object.
std::function<void(std::string_view)> labelSinkOf(GameObject& object);

/// The user panel on a canvas of its own, hidden until the user button shows it.
void addUserPanel(SceneBuilder& scene, Scenes_StartMenu& menu);

/// The lottery: its host in the arena, the bet panel, and the fight registry the arena's units use.
void addLottery(SceneBuilder& scene, GameObject& canvas, Scenes_StartMenu& menu);

/// The coloured dice's panel and the button that opens it (hidden until the menu shows it).
void addDicePanel(SceneBuilder& scene, GameObject& canvas, Scenes_StartMenu& menu);

} // namespace zorvak

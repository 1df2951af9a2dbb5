#pragma once

// The parts of the older menu scene "1Menu", each built in a file of its own: the user panel with its pages, the
// lottery's host, arena and bet panel, and the dice panel. The scene file places them and binds them to its
// controller.

#include "content/builder/scene_builder.h"
#include "content/builder/widget.h"
#include "content/theme/theme.h"

#include <functional>
#include <string>
#include <string_view>

namespace zorvak {

class GameObject;
class Scenes_StartMenu;
class SettingPanel;

/// An empty object that holds part of a panel, so that the part shows and hides as one.
Widget menuGroup(std::string name, glm::vec2 size);
/// The arena of the older menus: the camera, the festival backdrop and the walking grid of the lottery's fights.
void addMenuArena(SceneBuilder& scene);
/// A destination button of the older menus, its icon at the left.
Widget menuDestination(const char* caption, const char* icon, theme::ButtonRole role, std::function<void()> go,
                       glm::vec2 size, std::string name);
/// The lottery's host 鬼面具 beside the arena; pressing it opens the bet panel when the scene has one.
GameObject& addLotteryHost(SceneBuilder& scene);
/// Calls `closed` whenever the settings panel goes, however it was closed.
void whenSettingsClose(SettingPanel& settings, std::function<void()> closed);
/// Writes into the label of an object.
std::function<void(std::string_view)> labelSinkOf(GameObject& object);

/// The user panel on a canvas of its own, hidden until the user button shows it.
void addUserPanel(SceneBuilder& scene, Scenes_StartMenu& menu);

/// The lottery: its host in the arena, the bet panel, and the fight registry the arena's units use.
void addLottery(SceneBuilder& scene, GameObject& canvas, Scenes_StartMenu& menu);

/// The coloured dice's panel and the button that opens it (hidden until the menu shows it).
void addDicePanel(SceneBuilder& scene, GameObject& canvas, Scenes_StartMenu& menu);

} // namespace zorvak

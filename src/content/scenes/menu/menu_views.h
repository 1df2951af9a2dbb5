#pragma once

// The parts of the older menu scene "1Menu", each built in a file of its own: the user panel with its pages, the
// lottery's host, arena and bet panel, and the dice panel. The scene file places them and binds them to its
// controller.

#include "content/builder/scene_builder.h"
#include "content/builder/widget.h"
#include "content/theme/theme.h"
#include "content/widgets/basic_widgets.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
/// The light outlined text of the older menus' corners, over the arena.
inline const TextLook kMenuCorner{.color = theme::color::kLight,
                                  .bold = true,
                                  .outlined = true,
                                  .alignment = Alignment::Left,
                                  .wrap = false,
                                  .bestFit = true};
/// The wooden plate in the top left of an older menu with the user button; the menu writes its lines on it.
GameObject& addNamePlate(SceneBuilder& scene, GameObject& canvas, float height, std::function<void()> openUser);
/// A destination of an older menu's column.
struct MenuWay {
    const char* caption;
    const char* icon;
    std::function<void()> go;
    const char* name;
};
/// The menu's title on a ribbon over the sky, between the name plate and the corner buttons.
void addMenuTitle(SceneBuilder& scene, GameObject& canvas, const char* caption);
/// The column of destinations on the right of an older menu, the first in gold; the menu hides it under its panels.
GameObject& addDestinationColumn(SceneBuilder& scene, GameObject& canvas, const std::vector<MenuWay>& ways);
/// A parchment note with a text and a close button, hidden until its button shows it; with a heading, under a ribbon
/// that carries it.
GameObject& notePanel(SceneBuilder& scene, GameObject& canvas, const std::string& name, const char* content,
                      glm::vec2 size, std::function<void()> close, const char* heading = nullptr);
/// The lottery's host 鬼面具 beside the arena; pressing it opens the bet panel when the scene has one.
GameObject& addLotteryHost(SceneBuilder& scene);
/// Calls `closed` whenever the settings panel goes, however it was closed.
void whenSettingsClose(SettingPanel& settings, std::function<void()> closed);

/// What an older menu's top-right corner does: the settings gear opens, the settings panel closes, the door quits.
struct MenuCornerActions {
    std::function<void()> settingsOpened;
    std::function<void()> settingsClosed;
    std::function<void()> quit;
};
/// The back button to `backScene`, the settings gear with its panel and the quit door, right to left; gives the
/// settings panel.
Ref<GameObject> addMenuCorner(SceneBuilder& scene, GameObject& canvas, const char* backScene,
                              MenuCornerActions actions);
/// Writes into the label of an object.
std::function<void(std::string_view)> labelSinkOf(GameObject& object);

/// The user panel on a canvas of its own, hidden until the user button shows it.
void addUserPanel(SceneBuilder& scene, Scenes_StartMenu& menu);

/// The lottery: its host in the arena, the bet panel, and the fight registry the arena's units use.
void addLottery(SceneBuilder& scene, GameObject& canvas, Scenes_StartMenu& menu);

/// The coloured dice's panel and the button that opens it (hidden until the menu shows it).
void addDicePanel(SceneBuilder& scene, GameObject& canvas, Scenes_StartMenu& menu);

} // namespace zorvak

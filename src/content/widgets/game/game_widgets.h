#pragma once

// The looks of the game's shared widgets: the toast on a dark rounded panel, the back button with its confirmation,
// the settings panel, and the music manager that the first scene places. The hint banners are templates, registered
// by their resource paths beside these recipes.

#include "content/builder/scene_builder.h"
#include "content/builder/widget.h"

#include <functional>
#include <string>
#include <string_view>

namespace zorvak {

class SettingPanel;

/// The scene's toast, authored shown (it hides itself when made), three lines high, in the lower middle.
Widget toast();

/// What a screen binds as its top hint: each text becomes a banner of the template at `path` for three seconds.
std::function<void(std::string_view)> topHint(std::string_view path);

/// A round back button; its confirmation panel goes on a canvas of its own above the scene's.
Widget backButton(SceneBuilder& scene, std::string backSceneName);

/// The settings panel on a canvas of its own, hidden until `OpenPanel`.
SettingPanel& placeSettingPanel(SceneBuilder& scene);
/// The button that opens it.
Widget settingsButton(SettingPanel& panel);

/// The kept music manager with the clips of the three styles.
void placeMusicManager(SceneBuilder& scene);

} // namespace zorvak

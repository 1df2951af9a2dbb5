#pragma once

// The panels of the gear tab, each on a dark veil over the whole screen with a way out: a piece's information, the
// compare panel, strengthening, the totem panel, dismantling, an item's information and the developer's test chest.

namespace zorvak {

class GameObject;
class GearListManage;
class SceneBuilder;

/// Builds the panels on `canvas` and hands them to the gear tab's controller.
void addGearPanels(SceneBuilder& scene, GameObject& canvas, GearListManage& gear);

} // namespace zorvak

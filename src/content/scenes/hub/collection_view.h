#pragma once

// The hero collection's screen, shared by tab 3 of the hub and the scene "2TuJian": the hero and squad pages with
// their rows, the global bonus line, and the hero detail with its level-up list and costs.

namespace zorvak {

class GameObject;
class SceneBuilder;

struct CollectionLook {
    /// The scene's own back button to the older campaign list; the hub's tab bar is the way out there.
    bool backButton = false;
    /// The region between the hub's header and its tab bar, or the whole screen.
    float height = 0;
    float offsetY = 0;
};

/// Builds the collection on the canvas and returns its root panel.
GameObject& buildCollection(SceneBuilder& scene, GameObject& canvas, const CollectionLook& look);

} // namespace zorvak

#pragma once

// The hub's redeem panel: a field for a code and a confirm button, over the player-level overlay.

namespace zorvak {

class GameObject;
class SceneBuilder;

/// The panel, hidden; showing it opens it.
GameObject& addRedeemPanel(SceneBuilder& scene, GameObject& parent);

} // namespace zorvak

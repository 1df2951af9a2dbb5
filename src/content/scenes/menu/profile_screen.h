#pragma once

// The PC build's profile screen on the title screen, and the button that opens it; on other builds neither exists.

namespace zorvak {

class GameObject;
class SceneBuilder;

void addProfileScreen(SceneBuilder& scene, GameObject& canvas);

} // namespace zorvak

#pragma once

// Keeps the campaign field equally wide on every portrait screen: the camera's size follows the screen's shape, so
// that a screen of any height shows as much of the field across as a 750 x 1335 one at size 10. It sits on the
// camera's object, next to the battle camera, and sets the size when it starts and whenever it is switched on; each
// time it also brings the battle camera back over the player's side.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>

namespace zorvak {

class SceneCamera;

class CameraVerticalAdapter : public Behaviour {
public:
    /// Where the battle camera is put after each adjustment: over the player's side of the field.
    static constexpr float kDraggerX = -5;

    float baseWidth = 750;
    float baseHeight = 1335;
    float baseOrthographicSize = 10;

    /// The camera's size on a screen of this shape.
    float sizeFor(glm::vec2 screen) const;
    /// Sets the camera's size for the screen on show and brings the battle camera back.
    void AdjustCameraSize();

    std::string_view typeName() const override { return "CameraVerticalAdapter"; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;

private:
    Ref<SceneCamera> camera_;
};

} // namespace zorvak

#pragma once

#include "engine/base/color.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"

namespace zorvak {

/// The camera of a scene: it looks at the world from its object's position and shows `size` world units above and
/// below that point. The first shown one is the scene's main camera; the colour fills what no picture covers.
class SceneCamera : public Behaviour {
public:
    float size = 5;
    Color background = Color::hex("#3A4A3A");

    /// The camera as the renderer takes it.
    Camera view() const;

    /// The first shown camera of the loaded scenes, or null.
    static SceneCamera* main();

    std::string_view typeName() const override { return "SceneCamera"; }
};

} // namespace zorvak

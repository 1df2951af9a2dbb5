/*
 * Turns the object's position and `size` into the renderer's Camera, dropping z, and searches the
 * world for the main camera afresh at every call.
 */
#include "engine/view/scene_camera.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace zorvak {

Camera SceneCamera::view() const
{
    const glm::vec3 position = transform().position();
    return Camera{.center = {position.x, position.y}, .size = size};
}

SceneCamera* SceneCamera::main()
{
    return world().findFirst<SceneCamera>();
}

} // namespace zorvak

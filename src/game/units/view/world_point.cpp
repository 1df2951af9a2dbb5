/*
 * Converts design points to world points through the main camera and finds the battlefield object
 * under a press. The input system calls the search through a hook, and the search asks the drag
 * controllers which of the hit units they would take.
 */
#include "game/units/view/world_point.h"

#include "engine/base/orientation.h"
#include "engine/input/event_system.h"
#include "engine/physics/shape_world.h"
#include "engine/scene/world.h"
#include "engine/view/scene_camera.h"
#include "game/units/common/box_collider.h"
#include "game/units/common/fight_context.h"
#include "game/units/view/sprite_dragger.h"

namespace zorvak {
namespace {

glm::vec2 shownDesignSize()
{
    return designSize(world().scene().orientation());
}

} // namespace

glm::vec2 worldPointOf(glm::vec2 designPoint)
{
    const SceneCamera* camera = SceneCamera::main();
    if (!camera)
        return designPoint;
    return camera->view().designToWorld(shownDesignSize(), designPoint);
}

float cameraAspect()
{
    const glm::vec2 design = shownDesignSize();
    return design.x / design.y;
}

GameObject* worldObjectAt(glm::vec2 designPoint)
{
    const ShapeWorld* shapes = fightContext().shapes;
    if (!shapes)
        return nullptr;
    GameObject* first = nullptr;
    const std::vector<SpriteDragger*> draggers = world().findAll<SpriteDragger>();
    // The zero direction reduces the ray to a test of the one point under the press.
    for (const RayHit& hit : shapes->rayCastAll(worldPointOf(designPoint), {0, 0})) {
        const BoxCollider* collider = BoxCollider::ofOwner(hit.owner);
        if (!collider || !collider->hasObject())
            continue;
        GameObject& found = collider->object();
        // A unit that can be dragged wins over earlier hits: with scenery hit first and such a
        // unit second, the unit is returned.
        for (const SpriteDragger* dragger : draggers)
            if (dragger->canPickUp(found))
                return &found;
        if (!first)
            first = &found;
    }
    return first;
}

void connectWorldPress()
{
    eventSystem().setWorldPressHook(worldObjectAt);
}

} // namespace zorvak

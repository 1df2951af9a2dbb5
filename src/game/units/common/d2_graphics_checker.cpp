/*
 * Tests a list of objects against a straight lane and builds that lane's outline, both through
 * Corridor so that the two share one geometry. The test stops at the first object found inside.
 */
#include "game/units/common/d2_graphics_checker.h"

#include "platform/log.h"

namespace zorvak {

bool D2GraphicsChecker::AreGameObjectsInRectangle(glm::vec2 pointA, glm::vec2 pointB, float width,
                                                  const std::vector<GameObject*>& objects)
{
    const Corridor lane{.from = pointA, .to = pointB, .width = width};
    const glm::vec2 center = (pointA + pointB) / 2.0f;
    logInfo("center -> ({}, {})", center.x, center.y);
    for (GameObject* object : objects) {
        if (!object)
            continue;
        const glm::vec3 position = object->transform().position();
        // Only the object's position is tested, so a body that merely reaches into the lane does
        // not count.
        if (lane.contains({position.x, position.y})) {
            logInfo("在里面   {}", object->name());
            return true;
        }
    }
    return false;
}

D2GraphicsChecker::Outline D2GraphicsChecker::DrawRectangle(glm::vec3 pointA, glm::vec3 pointB, float width,
                                                            float duration, Color color)
{
    // A caller passing transparent black on purpose gets red as well.
    const Color kUnset{0, 0, 0, 0};
    const Color kDefault{1, 0, 0, 1};
    return {.lines = Corridor::outline(pointA, pointB, width),
            .duration = duration,
            .color = color == kUnset ? kDefault : color};
}

} // namespace zorvak

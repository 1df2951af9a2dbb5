/*
 * Combines the control's own switch with those of the groups above it, and tracks whether a press
 * is held.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"

namespace zorvak {

void Selectable::setInteractable(bool interactable)
{
    interactable_ = interactable;
    // Otherwise a control switched back on would still count as pressed.
    if (!interactable)
        pressed_ = false;
}

bool Selectable::isInteractable() const
{
    if (!interactable_)
        return false;
    // The walk starts at the control's own object, so a group there counts too; disabled groups
    // are ignored.
    for (const GameObject* object = &this->object(); object; object = object->parent())
        if (const auto* group = object->get<CanvasGroup>(); group && group->enabled() && !group->interactable)
            return false;
    return true;
}

void Selectable::onPointerDown(const PointerEvent&)
{
    pressed_ = isInteractable();
}

void Selectable::onPointerUp(const PointerEvent&)
{
    pressed_ = false;
}

std::string Selectable::where(std::string_view event) const
{
    return std::string(event) + " on " + object().path();
}

} // namespace zorvak

/*
 * Works out from a node whether a point hits a graphic, and its opacity and greying.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_walk.h"

namespace zorvak {

bool Graphic::contains(const UiNode& node, glm::vec2 point) const
{
    return node.frame.rect.contains(node.frame.localPoint(point));
}

Color Graphic::shownColor(const UiNode& node) const
{
    return color.withAlpha(color.a * node.alpha);
}

bool Graphic::switchedOff(const UiNode& node) const
{
    return node.control && !(node.control->interactable() && node.groupsInteractable);
}

bool Graphic::greyed(const UiNode& node) const
{
    // A control marked this way keeps its colours when it is off by itself, but a switched-off
    // group greys it all the same.
    const bool chosen = node.control && node.control->offMeansChosen && node.groupsInteractable;
    return switchedOff(node) && !chosen;
}

} // namespace zorvak

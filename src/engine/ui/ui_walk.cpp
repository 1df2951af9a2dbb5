/*
 * Walks the active objects of the canvases depth first and hands the visitor a node with what the
 * parents pass down. Each object changes its own copy of the parent's node, so a change reaches
 * its children but not its siblings. Drawing and hit testing share this walk and so agree on order
 * and clipping.
 */
#include "engine/ui/ui_walk.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/selectable.h"

namespace zorvak {
namespace {

void applyGroup(const GameObject& object, UiNode& node)
{
    const CanvasGroup* group = object.get<CanvasGroup>();
    if (!group || !group->enabled())
        return;
    // Opacities multiply, 0.5 inside 0.5 giving 0.25, while the flags can only turn off: an inner
    // group cannot undo an outer one.
    node.alpha *= group->alpha;
    node.blocksPresses = node.blocksPresses && group->blocksPresses;
    node.groupsInteractable = node.groupsInteractable && group->interactable;
}

void applyControl(const GameObject& object, UiNode& node, UiWalkPurpose purpose)
{
    const Selectable* selectable = object.get<Selectable>();
    if (!selectable || !selectable->enabled())
        return;
    node.control = selectable;
    if (purpose != UiWalkPurpose::Drawing)
        return;
    const bool sunk = selectable->isPressed() && selectable->interactable() && node.groupsInteractable;
    const float sink = sunk ? Selectable::kSinkPixels : 0;
    if (sink == 0)
        return;
    glm::mat3 lowered{1.0f};
    lowered[2] = glm::vec3(0, -sink, 1);
    // Multiplying from the left shifts in canvas space, so a turned button still sinks straight
    // down.
    node.frame.toCanvas = lowered * node.frame.toCanvas;
}

void visitObject(GameObject& object, const UiNode& parent, UiWalkPurpose purpose,
                 const std::function<void(const UiNode&)>& visit)
{
    if (!object.activeInHierarchy())
        return;
    UiNode node = parent;
    node.object = &object;
    if (const RectTransform* rect = object.get<RectTransform>())
        node.frame = rect->frameIn(parent.frame);
    applyGroup(object, node);
    applyControl(object, node, purpose);
    visit(node);
    // Set after the visit, so the clip binds the children but not the object itself.
    if (const ClipRect* clip = object.get<ClipRect>(); clip && clip->enabled())
        node.clip = node.clip ? overlapOf(*node.clip, node.frame.canvasBounds()) : node.frame.canvasBounds();
    for (int i = 0; i < object.childCount(); ++i)
        visitObject(object.child(i), node, purpose, visit);
}

} // namespace

Rect overlapOf(const Rect& a, const Rect& b)
{
    const glm::vec2 low = glm::max(a.min(), b.min());
    // Keeps the size at zero, not negative, when the rectangles lie apart.
    const glm::vec2 high = glm::max(low, glm::min(a.max(), b.max()));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void walkUi(UiWalkPurpose purpose, const std::function<void(const UiNode&)>& visit)
{
    for (Canvas* canvas : canvasesInDrawOrder()) {
        UiNode root;
        root.canvas = canvas;
        root.frame = canvas->frame();
        visitObject(canvas->object(), root, purpose, visit);
    }
}

} // namespace zorvak

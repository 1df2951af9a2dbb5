/*
 * Fades a canvas widget while a unit's figure lies under it. Each late frame takes the head list
 * shared with SeeThroughProp, carries the whole figures from world to canvas space, and eases the
 * canvas group's alpha. Feet are not compared here, so any overlapping figure counts.
 */
#include "game/core/widgets/see_through_widget.h"

#include "engine/base/orientation.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/scene_camera.h"
#include "game/core/widgets/see_through_prop.h"

#include <algorithm>
#include <cmath>

namespace zorvak {

std::optional<Rect> worldRectOnCanvas(const Rect& area)
{
    const SceneCamera* camera = SceneCamera::main();
    if (!camera)
        return std::nullopt;
    const Affine2 map = camera->view().worldToDesign(designSize(world().scene().orientation()));
    const glm::vec2 low = map.apply(area.min());
    const glm::vec2 high = map.apply(area.max());
    // The map may turn an axis over, so the mapped low corner can come out above the high one; min
    // and abs restore a box with positive sides.
    return Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

GameObject& fadeOverHeads(GameObject& widget)
{
    // The group goes on before the fade, which looks for it in onCreate and does nothing without
    // one.
    widget.add<CanvasGroup>();
    widget.add<SeeThroughWidget>();
    return widget;
}

void SeeThroughWidget::onCreate()
{
    if (CanvasGroup* group = object().get<CanvasGroup>())
        group_ = Ref<CanvasGroup>(group);
}

void SeeThroughWidget::onLateFrame()
{
    const RectTransform* rect = object().get<RectTransform>();
    if (!group_ || !rect)
        return;
    const Rect bounds = rect->canvasBounds();
    const bool covers = std::ranges::any_of(unitHeadsThisFrame(), [&](const UnitHead& unit) {
        const std::optional<Rect> figure = worldRectOnCanvas(unit.figure);
        // Without a camera no figure has a place on the canvas, so the widget eases back to
        // opaque.
        return figure && figure->overlaps(bounds);
    });
    const float target = covers ? kSeeThroughAlpha : 1.0f;
    const float step = GameTime::kStep / SeeThroughProp::kFadeSeconds * (1 - kSeeThroughAlpha);
    group_->alpha =
        group_->alpha < target ? std::min(group_->alpha + step, target) : std::max(group_->alpha - step, target);
}

} // namespace zorvak

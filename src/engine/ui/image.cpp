#include "engine/ui/image.h"

#include "engine/ui/ui_walk.h"

#include <algorithm>

namespace zorvak {

void Image::setFillAmount(float amount)
{
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::draw(UiPainter& painter, const UiNode& node) const
{
    painter.drawPicture({
        .picture = picture,
        .placement = node.frame.placement(),
        .tint = shownColor(node),
        .type = type,
        .slice = slice,
        .fillMethod = fillMethod,
        .fillAmount = fillAmount_,
        .fillClockwise = fillClockwise,
        .preserveAspect = preserveAspect,
        .greyed = greyed(node),
        .clip = node.clip,
    });
}

} // namespace zorvak

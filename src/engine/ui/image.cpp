#include "engine/ui/image.h"

#include "engine/ui/selectable.h"
#include "engine/ui/ui_walk.h"

#include <algorithm>

namespace zorvak {

void Image::setFillAmount(float amount)
{
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::draw(UiPainter& painter, const UiNode& node) const
{
    // A control that is switched off shows its own picture for that when it has one, instead of a greyed copy; a chosen
    // one shows its chosen face there.
    const bool off = greyed(node);
    const bool chosen = node.control && node.control->shownChosen;
    const bool ownOffLook = (switchedOff(node) || chosen) && !switchedOffPicture.empty();
    painter.drawPicture({
        .picture = ownOffLook ? switchedOffPicture : picture,
        .placement = node.frame.placement(),
        .tint = shownColor(node),
        .type = type,
        .slice = slice,
        .fillMethod = fillMethod,
        .fillAmount = fillAmount_,
        .fillClockwise = fillClockwise,
        .preserveAspect = preserveAspect,
        .greyed = off && !ownOffLook,
        .clip = node.clip,
    });
}

} // namespace zorvak

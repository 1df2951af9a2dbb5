/*
 * Moves a panel between two points: glide stores the path and resets the clock, and onFrame
 * advances it until the share of time reaches 1.
 */
#include "game/versus/ladder/panel_glide.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace zorvak {

void PanelGlide::glide(glm::vec2 from, glm::vec2 to, float seconds)
{
    from_ = from;
    to_ = to;
    seconds_ = seconds;
    elapsed_ = 0;
    moving_ = true;
    if (RectTransform* rect = object().get<RectTransform>())
        rect->setAnchoredPosition(from);
}

void PanelGlide::onFrame()
{
    if (!moving_)
        return;
    RectTransform* rect = object().get<RectTransform>();
    if (!rect) {
        moving_ = false;
        return;
    }
    elapsed_ += world().time().deltaTime;
    // The clamp stops a long frame from overshooting the target; a duration of 0 or less lands
    // there on the next frame.
    const float share = seconds_ > 0 ? std::clamp(elapsed_ / seconds_, 0.0f, 1.0f) : 1.0f;
    rect->setAnchoredPosition(from_ + (to_ - from_) * tween::ease(tween::Ease::InOutQuad, share));
    moving_ = share < 1;
}

} // namespace zorvak

#include "game/units/view/side_mark.h"

#include "engine/scene/game_object.h"
#include "engine/view/sprite_renderer.h"

namespace zorvak {

Color SideMark::colorFor(std::string_view tag)
{
    if (tag == "P1")
        return kPlayerColor;
    if (tag == "P2")
        return kOpponentColor;
    return palette::kClear;
}

void SideMark::onLateFrame()
{
    if (ring)
        ring->color = colorFor(object().tag());
}

} // namespace zorvak

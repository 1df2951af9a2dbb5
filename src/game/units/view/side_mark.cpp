/*
 * Recolours the ring from the unit's current tag in each late frame; colorFor depends on its two
 * tags alone.
 */
#include "game/units/view/side_mark.h"

#include "engine/scene/game_object.h"
#include "engine/view/sprite_renderer.h"

namespace zorvak {

Color SideMark::colorFor(std::string_view tag, std::string_view playerTag)
{
    if (tag != "P1" && tag != "P2")
        return palette::kClear;
    return tag == playerTag ? kPlayerColor : kOpponentColor;
}

void SideMark::onLateFrame()
{
    if (ring)
        ring->color = colorFor(object().tag(), playerTag);
}

} // namespace zorvak

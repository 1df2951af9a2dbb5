/*
 * Each frame asks the cards found in the world whether one would settle in this container, and
 * paints the container's Image lit or idle accordingly.
 */
#include "content/scenes/shop/drop_glow.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/shop/card/card.h"

#include <algorithm>

namespace zorvak {

void DropGlow::onFrame()
{
    Image* well = object().get<Image>();
    if (!well)
        return;
    const std::vector<Card*> cards = world().findAll<Card>();
    const bool takes = std::ranges::any_of(cards, [this](const Card* card) { return card->wouldSettleIn(object()); });
    well->color = takes ? lit : idle;
}

} // namespace zorvak

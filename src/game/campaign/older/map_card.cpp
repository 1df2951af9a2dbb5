/*
 * Reads the card through the object's Card widget; the pointer is borrowed, not owned.
 */
#include "game/campaign/older/map_card.h"

#include "engine/scene/game_object.h"
#include "game/shop/card/card.h"

namespace zorvak {

SkillCard* cardOf(const GameObject& object)
{
    const Card* card = object.get<Card>();
    return card ? card->skillCard.get() : nullptr;
}

} // namespace zorvak

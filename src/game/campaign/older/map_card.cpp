#include "game/campaign/older/map_card.h"

#include "engine/scene/game_object.h"

namespace zorvak {

namespace {

constexpr std::string_view kFrameLv1 = "UI/Campaign/card_lv1";
constexpr std::string_view kFrameLv2 = "UI/Campaign/card_lv2";
constexpr std::string_view kFrameLv3 = "UI/Campaign/card_lv3";

} // namespace

std::string_view cardFrameOf(int cardLv)
{
    if (cardLv == 3)
        return kFrameLv3;
    if (cardLv == 2)
        return kFrameLv2;
    return kFrameLv1;
}

SkillCard* cardOf(const GameObject& object)
{
    const MapCard* card = object.get<MapCard>();
    return card ? card->skillCard.get() : nullptr;
}

} // namespace zorvak

#pragma once

// A skill card lying in a row of an older campaign map: the card object's icon is its child 0, its level frame its
// child 1, and this behaviour holds the card. The rows of card objects are the squad while the player is on the map.

#include "engine/scene/behaviour.h"
#include "game/core/catalogue/skill_card.h"

#include <memory>
#include <string>
#include <string_view>

namespace zorvak {

class GameObject;

class MapCard : public Behaviour {
public:
    static constexpr int kIconChild = 0;
    static constexpr int kFrameChild = 1;

    std::string_view typeName() const override { return "MapCard"; }

    std::shared_ptr<SkillCard> skillCard;
};

/// The level frame of a card: levels 2 and 3 have their own, every other level the first one.
std::string_view cardFrameOf(int cardLv);

/// The card of a card object, or null for an object that holds none.
SkillCard* cardOf(const GameObject& object);

} // namespace zorvak

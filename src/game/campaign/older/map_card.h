#pragma once

// The card that a card object of an older campaign map shows. The card objects in the map's rows are the squad while
// the player is on the map; each carries the card widget with the run's own card.

namespace zorvak {

class GameObject;
struct SkillCard;

/// The card of a card object, or null for an object that holds none.
SkillCard* cardOf(const GameObject& object);

} // namespace zorvak

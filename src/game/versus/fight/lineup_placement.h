#pragma once

// Where the units of a versus line-up stand when a fight is set up, and what of a stored line-up can be fought at
// all. A stored line-up comes from another player's game through the server, so it may name heroes this game does
// not know, hold more heroes than a side may field, or carry positions and levels that no game would write: such a
// hero is skipped, a wild position falls back to the hero's default point, and a card level is held to the levels
// a card can have.

#include "game/core/records/lineup.h"
#include "game/core/records/stage_list.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string_view>

namespace zorvak {

/// A side fields at most five heroes.
inline constexpr int kMaxSideHeroes = 5;
/// No shop gives a hero more cards than this; more is a damaged record.
inline constexpr int kMaxHeroCards = 12;
/// The part of the map a unit may stand on: the ground is 41 × 25 about the origin.
inline constexpr float kFieldHalfWidth = 20;
inline constexpr float kFieldHalfDepth = 12;
/// Below this squared distance from the origin a stored position counts as none.
inline constexpr float kNoPositionSquared = 1e-10f;

/// The default points of the player's side, when the stage list has none for this round.
PointList defaultPoints(std::string_view side);

/// The point of a hero of the player's own line-up: its stored position, or the default point of its index when it
/// has none (or one off the field); z is 0.
glm::vec3 ownPoint(glm::vec3 stored, const PointList& defaults, int index);

/// The point of a stored opponent hero: a zero coordinate takes the default point's, a coordinate off the field the
/// whole default point; then x moves onto the opponent's half.
glm::vec2 opponentPoint(const StageHero& hero, const stageHeroPoint& fallback, std::string_view opponentSide);

/// A stored card level held to -1 (a card not learnt yet) .. 3.
int storedCardLevel(int level);

bool isOnField(float x, float y);

} // namespace zorvak

#pragma once

// The battlefield's own templates and parts: the floating damage number, the speech bubble, the overhead bar that
// every hero carries, and a stand-in unit drawn as one picture for units whose figure is missing.

#include <string_view>

namespace zorvak {

class GameObject;

/// Hangs the overhead bar "HPBarV2" over a unit's feet.
GameObject& addOverheadBar(GameObject& unit);

/// Gives an empty unit root the parts a figure-less unit needs: its picture (feet at the origin, facing right), a
/// sprite look, a collider and the overhead bar. The unit class is added after it.
void addStandInBody(GameObject& unit, std::string_view picture);

inline constexpr std::string_view kStandInBlue = "0UI/UI/Battlefield/fighter_blue";
inline constexpr std::string_view kStandInRed = "0UI/UI/Battlefield/fighter_red";

} // namespace zorvak

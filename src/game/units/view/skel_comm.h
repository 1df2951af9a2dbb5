#pragma once

// The hit flash and the poison look of a skeleton-drawn unit: short animations on tracks of their own that play over
// whatever the unit is doing. Units drawn as plain sprites show neither.

#include <string_view>

namespace zorvak {

class HeroBase;

namespace SkelComm {

inline constexpr int kHitTrack = 100;
inline constexpr int kPoisonTrack = 101;
inline constexpr float kPoisonSeconds = 0.6f;

/// Adds the skin to the unit's set and plays the hit animation; the player's side flinches with "role/hit2".
void AddHitSkin(std::string_view skinName, HeroBase* unit);
/// Adds the skin to the unit's set and plays the poison animation for a moment.
void Add中毒Skin(std::string_view skinName, HeroBase* unit);

} // namespace SkelComm
} // namespace zorvak

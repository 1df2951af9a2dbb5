#pragma once

// The names and sizes of the parts every unit template builds, shared by the templates and their look.

#include <glm/vec2.hpp>

#include <string_view>

namespace zorvak::unit_parts {

inline constexpr std::string_view kSideBar = "SideBar";
inline constexpr std::string_view kSideSlider = "SideBar/Slider";
inline constexpr std::string_view kSideFill = "SideBar/Slider/Fill";
inline constexpr std::string_view kShadow = "shadow";
inline constexpr std::string_view kSideRing = "side_ring";
inline constexpr std::string_view kFigure = "SkelSkeletonAnimation";

/// The side bar, in world units, and the height of the overhead bar over the feet.
inline constexpr float kBarWorldWidth = 1.0f;
inline constexpr float kFillHeight = 0.1f;
inline constexpr float kBarHeight = 2.1f;

inline constexpr std::string_view kShadowPicture = "units/shadow";
inline constexpr std::string_view kSideRingPicture = "units/side_ring";
inline constexpr std::string_view kBarPicture = "units/bar";

} // namespace zorvak::unit_parts

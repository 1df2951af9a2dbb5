#pragma once

// The names and sizes of the parts every unit template builds, shared by the templates and their look.

#include <glm/vec2.hpp>

#include <string_view>

namespace zorvak::unit_parts {

inline constexpr std::string_view kSideBar = "SideBar";
inline constexpr std::string_view kSideSlider = "SideBar/Slider";
inline constexpr std::string_view kSideFill = "SideBar/Slider/Fill";
inline constexpr std::string_view kShadow = "shadow";
inline constexpr std::string_view kHpBar = "HPBarV2";
inline constexpr std::string_view kHpBack = "HPBarV2/hpbg";
inline constexpr std::string_view kHpFill = "HPBarV2/hp";
inline constexpr std::string_view kShield = "HPBarV2/shield";
inline constexpr std::string_view kStun = "HPBarV2/stun";
inline constexpr std::string_view kStunIcon = "HPBarV2/stunIcon";
inline constexpr std::string_view kFigure = "SkelSkeletonAnimation";

/// The overhead bar: its background is 100 bar pixels wide, the fill 4 less, drawn this many world units wide.
inline constexpr float kBarPixels = 100;
inline constexpr float kBarWorldWidth = 1.0f;
inline constexpr glm::vec2 kBarSize{kBarWorldWidth, 0.14f};
inline constexpr float kFillHeight = 0.1f;
inline constexpr float kBarHeight = 1.6f;

inline constexpr std::string_view kShadowPicture = "units/shadow";
inline constexpr std::string_view kBarPicture = "units/bar";

} // namespace zorvak::unit_parts

#pragma once

#include "engine/skeleton/skeleton_data.h"

#include <string_view>

namespace zorvak::skeleton {

/// A two-legged figure with placeholder pieces, wearing the shared two-legged animations. Besides the default look it
/// has a red and a blue skin (the same drawing in another colour, as a family would), and the effect skin
/// `kSampleGlowSkin`, which fills the effect slot only.
inline constexpr std::string_view kSampleRedSkin = "sample/red";
inline constexpr std::string_view kSampleBlueSkin = "sample/blue";
inline constexpr std::string_view kSampleGlowSkin = "技能特效/sample_glow";

SharedSkeletonData sampleTwoLegFigure();

} // namespace zorvak::skeleton

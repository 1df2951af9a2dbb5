#pragma once

#include <glm/vec2.hpp>

namespace zorvak {

/// Every scene is laid out on a canvas of fixed design size: portrait for the login, hub and campaign, landscape for
/// the older menu, the shops and the versus fights.
enum class Orientation { Portrait, Landscape };

inline constexpr glm::vec2 kPortraitDesignSize{750, 1335};
inline constexpr glm::vec2 kLandscapeDesignSize{1920, 1080};

constexpr glm::vec2 designSize(Orientation orientation)
{
    return orientation == Orientation::Portrait ? kPortraitDesignSize : kLandscapeDesignSize;
}

} // namespace zorvak

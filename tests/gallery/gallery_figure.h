#pragma once

#include "engine/skeleton/skeleton_data.h"

#include <span>
#include <string_view>

namespace zorvak::gallery {

/// The gallery's animated figure: a hooded ranger with a short sword, drawn in the house style on the shared
/// two-legged rig, so that it plays every motion a unit of that plan has.
skeleton::SharedSkeletonData rangerFigure();

/// A motion of the shared rigs with the name the gallery shows for it.
struct ShownMotion {
    std::string_view animation;
    std::string_view caption;
    bool loop = true;
};

/// Every motion of the two-legged rig, in the order the gallery's button steps through them.
std::span<const ShownMotion> shownMotions();

} // namespace zorvak::gallery

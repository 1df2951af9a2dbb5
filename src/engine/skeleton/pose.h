#pragma once

#include "engine/base/color.h"
#include "engine/skeleton/skeleton_data.h"

#include <string_view>
#include <vector>

namespace zorvak::skeleton {

struct SlotPose {
    std::string_view attachment; ///< points into the shared skeleton data; empty for none
    Color color;
};

/// Where every bone and slot of one figure stands at this moment, before placing in the world. The animations write
/// it each frame, starting from the set-up pose.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;

    void reset(const SkeletonData& data);
};

} // namespace zorvak::skeleton

/*
 * Puts a figure back into its set-up pose, sizing both lists to the rig so that index i means the
 * same bone or slot in pose and data.
 */
#include "engine/skeleton/pose.h"

namespace zorvak::skeleton {

void Pose::reset(const SkeletonData& data)
{
    bones.resize(data.bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i)
        bones[i] = data.bones[i].setup;
    slots.resize(data.slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = {data.slots[i].attachment, data.slots[i].color};
}

} // namespace zorvak::skeleton

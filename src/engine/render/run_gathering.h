#pragma once

#include <glm/vec4.hpp>

#include <cstddef>
#include <span>
#include <vector>

namespace zorvak {

/// A frame's draw as the batching sees it: the texture and clip rectangle it is drawn with, and the box of pixels it
/// can touch (left, top, right, bottom).
struct RunItem {
    const void* texture = nullptr;
    int clip = 0;
    glm::vec4 box{0, 0, 0, 0};
};

/// The order to send `items` (given in drawing order) in, so that each joins the latest run of its texture and clip
/// that it can reach without passing over anything it overlaps. Where the pictures of two atlas pages alternate
/// (letters on one, panels on another), the runs of each page gather into few batches, and the frame shows the
/// same, since only draws that share no pixel change their order.
std::vector<std::size_t> gatherRuns(std::span<const RunItem> items);

} // namespace zorvak

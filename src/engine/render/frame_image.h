#pragma once

#include "engine/base/color.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zorvak {

/// A drawn frame read back from the renderer: what tests look at and what a screenshot saves. Pixels are RGBA bytes,
/// rows from the top.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    /// The pixel at (x, y) from the top-left; clear outside the frame.
    Color at(int x, int y) const;

    /// Writes a PNG file; false, with a logged reason, when it cannot.
    bool savePng(const std::filesystem::path& path) const;
};

} // namespace zorvak
